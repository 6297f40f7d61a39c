#include "DownloadLimits.h"
#include "DownloadRules.h"

#include <gtest/gtest.h>

#include <string>

namespace Zenvora::Tavolin {

namespace {

Address AddressOf(const char* base, const char* name = "HolidayEvents") {
  return ResourceAddress(QString::fromUtf8(base), QStringLiteral("holidayEvents"), QString::fromUtf8(name),
                         QStringLiteral("json"));
}

std::string Redirected(const char* from, const char* location) {
  const Address to = RedirectAddress(QUrl(QString::fromUtf8(from)), location);
  return to.fault.isEmpty() ? to.url.toString().toStdString() : "refused";
}

}  // namespace

TEST(DownloadRules, TakesOnlySinglePathElements) {
  for (const char* good : {"a", "HolidayEvents", "a.b", "a b", "a..", "\xc3\xa4", "%2e%2e", "~", "a?b#c"}) {
    EXPECT_TRUE(IsPathElement(QString::fromUtf8(good))) << good;
  }
  for (const char* bad :
       {"", ".", "..", ".hidden", "../a", "a/b", "/a", "a/", "a\\b", "c:", "a:b", "a\nb", "a\x7f"}) {
    EXPECT_FALSE(IsPathElement(QString::fromUtf8(bad))) << bad;
  }
  EXPECT_FALSE(IsPathElement(QString(QChar(0))));
}

TEST(DownloadRules, BuildsTheAddress) {
  struct {
    const char* base;
    const char* address;
  } const cases[] = {
      {"https://h.test", "https://h.test/holidayEvents/HolidayEvents.json"},
      {"https://h.test/", "https://h.test/holidayEvents/HolidayEvents.json"},
      {"http://h.test:8080/a/b", "http://h.test:8080/a/b/holidayEvents/HolidayEvents.json"},
      {"http://h.test/a//", "http://h.test/a/holidayEvents/HolidayEvents.json"},
      {"  http://h.test/a \n", "http://h.test/a/holidayEvents/HolidayEvents.json"},
      {"HTTP://H.test/A", "http://h.test/A/holidayEvents/HolidayEvents.json"},
      {"https://h.test/a%2Fb", "https://h.test/a%2Fb/holidayEvents/HolidayEvents.json"},
      {"https://h.test/a?key=1#part", "https://h.test/a/holidayEvents/HolidayEvents.json?key=1"},
      {"http://[::1]:99/", "http://[::1]:99/holidayEvents/HolidayEvents.json"},
#ifdef _WIN32
      {"file:///C:/srv/files", "file:///C:/srv/files/holidayEvents/HolidayEvents.json"},
      {"file:///C:/", "file:///C:/holidayEvents/HolidayEvents.json"},
#else
      {"file:///srv/files", "file:///srv/files/holidayEvents/HolidayEvents.json"},
      {"file:///", "file:///holidayEvents/HolidayEvents.json"},
#endif
  };
  for (const auto& given : cases) {
    const Address address = AddressOf(given.base);
    EXPECT_EQ(address.fault.toStdString(), "") << given.base;
    EXPECT_EQ(address.url.toEncoded().toStdString(), given.address) << given.base;
  }
}

TEST(DownloadRules, KeepsEveryCharacterOfANameInTheName) {
  EXPECT_EQ(AddressOf("http://h.test", "a b?c#d%2e").url.toEncoded().toStdString(),
            "http://h.test/holidayEvents/a%20b%3Fc%23d%252e.json");
  EXPECT_EQ(AddressOf("file:///srv", "a b?c#d%2e").url.toLocalFile().toStdString(),
            "/srv/holidayEvents/a b?c#d%2e.json");
}

TEST(DownloadRules, RefusesOtherBasesAndNamesThem) {
  for (const char* base :
       {"ftp://h.test/a", "data:text/plain,a", "qrc:/a", "smb://h.test/a", "javascript:1", "h.test/a",
        "/srv/files", "nonsense", "http://", "http:///a", "https://", "http://a b/", "http://h.test:port/",
        "file://other/share", "file:relative", "http://[::1/a", "://"}) {
    const Address address = AddressOf(base);
    EXPECT_NE(address.fault.toStdString().find(base), std::string::npos)
        << base << ": " << address.fault.toStdString();
    EXPECT_TRUE(address.url.isEmpty()) << base;
  }
}

TEST(DownloadRules, KeepsSecretsOutOfWhatIsLogged) {
  for (const char* base : {"ftp://me:secret@h.test/a?key=secret", "http://me:secret@[::1/a"}) {
    const std::string fault = AddressOf(base).fault.toStdString();
    EXPECT_NE(fault, "") << base;
    EXPECT_EQ(fault.find("secret"), std::string::npos) << fault;
  }
  EXPECT_EQ(DisplayText(QUrl(QStringLiteral("http://me:secret@h.test/a?key=secret"))).toStdString(),
            "http://h.test/a");
}

TEST(DownloadRules, FollowsRedirectsToNoLessSafeWebAddresses) {
  EXPECT_EQ(Redirected("http://h.test/a/b", "http://other.test/c"), "http://other.test/c");
  EXPECT_EQ(Redirected("http://h.test/a/b", "https://h.test/a/b"), "https://h.test/a/b");
  EXPECT_EQ(Redirected("https://h.test/a/b", "https://other.test/c"), "https://other.test/c");
  EXPECT_EQ(Redirected("https://h.test/a/b", "c"), "https://h.test/a/c");
  EXPECT_EQ(Redirected("https://h.test/a/b", "/c?d"), "https://h.test/c?d");
  EXPECT_EQ(Redirected("https://h.test/a/b", "//other.test/c"), "https://other.test/c");
}

TEST(DownloadRules, RefusesOtherRedirects) {
  EXPECT_EQ(Redirected("https://h.test/a", "http://h.test/a"), "refused");
  EXPECT_EQ(Redirected("https://h.test/a", "HTTP://h.test/a"), "refused");
  for (const char* from : {"http://h.test/a", "https://h.test/a"}) {
    for (const char* location : {"file:///etc/hostname", "FILE:///etc/hostname", "ftp://h.test/a", "data:,a",
                                 "qrc:/a", "javascript:1", "", "http://", "https:///a", "http://[::1/a"}) {
      EXPECT_EQ(Redirected(from, location), "refused") << from << " to " << location;
    }
  }
}

TEST(DownloadRules, CallsACopyFreshForAWeek) {
  const QDateTime written(QDate(2024, 2, 27), QTime(12, 0), Qt::UTC);
  EXPECT_TRUE(IsFresh(written, written));
  EXPECT_TRUE(IsFresh(written, written.addDays(6)));
  EXPECT_TRUE(IsFresh(written, written.addDays(7).addMSecs(-1)));
  EXPECT_FALSE(IsFresh(written, written.addDays(7)));
  EXPECT_FALSE(IsFresh(written, written.addYears(10)));
  EXPECT_FALSE(IsFresh(written, written.addMSecs(-1)));
  EXPECT_FALSE(IsFresh({}, written));
  EXPECT_FALSE(IsFresh(written, {}));
}

TEST(DownloadRules, LeavesAServerAloneForADay) {
  const QDateTime asked(QDate(2024, 2, 27), QTime(12, 0), Qt::UTC);
  EXPECT_TRUE(WasAskedLately(asked, asked));
  EXPECT_TRUE(WasAskedLately(asked, asked.addDays(1).addMSecs(-1)));
  EXPECT_FALSE(WasAskedLately(asked, asked.addDays(1)));
  EXPECT_FALSE(WasAskedLately(asked, asked.addYears(100)));
  EXPECT_FALSE(WasAskedLately(asked, asked.addMSecs(-1)));
  EXPECT_FALSE(WasAskedLately(asked, asked.addYears(-100)));
  EXPECT_FALSE(WasAskedLately({}, asked));
  EXPECT_FALSE(WasAskedLately(asked, {}));
}

TEST(DownloadRules, KnowsEntityTags) {
  for (const char* good : {"\"\"", "\"a\"", "W/\"a\"", "\"!#[]\\\"", "\"\xe4\""}) {
    EXPECT_TRUE(IsEtag(good)) << good;
  }
  for (const char* bad : {"", "\"", "a", "W/", "W/\"", "w/\"a\"", "\"a", "a\"", "\"a\"b\"", "\"a b\"",
                          "\"a\nb\"", "\"a\rb\"", "\"a\" ", "W/ \"a\"", "\"\x7f\"", "*"}) {
    EXPECT_FALSE(IsEtag(bad)) << bad;
  }
  EXPECT_TRUE(IsEtag('"' + QByteArray(kEtagLimit - 2, 'a') + '"'));
  EXPECT_FALSE(IsEtag('"' + QByteArray(kEtagLimit - 1, 'a') + '"'));
}

}  // namespace Zenvora::Tavolin
