// The rules of a resource, on a scripted network.

#include "DownloadLimits.h"
#include "ResourceFixture.h"

#include <support/LeftOut.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace Zenvora::Tavolin {

namespace {

using Zenvora::Test::IsSuperuser;

using namespace std::chrono_literals;

constexpr auto kWeek = std::chrono::hours(7 * 24);
constexpr auto kDay = std::chrono::hours(24);

void ExpectEnded(const CalendarResource& resource, Status status) {
  EXPECT_EQ(resource.GetStatus(), status);
  ASSERT_EQ(resource.calls.all.size(), 1U);
  EXPECT_EQ(resource.calls.all[0].ok, status == Status::Ready);
  EXPECT_EQ(resource.calls.all[0].status, status);
}

}  // namespace

// ---- Before and besides the network

TEST_F(ResourceTest, IsIdleUntilStarted) {
  DownloadableResource resource;
  EXPECT_EQ(resource.GetStatus(), Status::Idle);
  EXPECT_EQ(resource.GetName(), QString());
  EXPECT_EQ(resource.GetFilePath(), QString());

  resource.Init(QStringLiteral("HolidayEvents"), QStringLiteral("json"), QStringLiteral("holidayEvents"));
  EXPECT_EQ(resource.GetStatus(), Status::Idle);
  EXPECT_EQ(resource.GetName(), QStringLiteral("HolidayEvents"));
  EXPECT_EQ(resource.GetFilePath(), CopyName());
  EXPECT_FALSE(QFileInfo::exists(tree.Path("cache").qstring()));
}

TEST_F(ResourceTest, FailsBeforeInit) {
  const Zenvora::Test::LogCapture log;
  Calls calls;
  DownloadableResource resource;
  resource.SetDownloadHandler(calls.Record());
  resource.StartDownload(true);
  ASSERT_EQ(calls.all.size(), 1U);
  EXPECT_FALSE(calls.all[0].ok);
  EXPECT_EQ(resource.GetStatus(), Status::Failed);
  EXPECT_TRUE(network->requests.empty());
}

TEST_F(ResourceTest, FailsWithNamesThatLeaveTheFolderAndTouchesNothing) {
  // What the bad names would lead to.
  tree.Write("cache/lumidex/holidayEvents/outside.json", Calendar("x").toStdString());
  tree.Write("cache/outside.json", Calendar("x").toStdString());
  for (const char* bad :
       {"", ".", "..", ".hidden", "../outside", "../../outside", "a/b", "/outside", "a\\b", "c:a"}) {
    const QString text = QString::fromUtf8(bad);
    const QString names[][3] = {{text, QStringLiteral("json"), QStringLiteral("holidayEvents")},
                                {QStringLiteral("outside"), text, QStringLiteral("holidayEvents")},
                                {QStringLiteral("outside"), QStringLiteral("json"), text}};
    for (const auto& [name, format, section] : names) {
      const Zenvora::Test::LogCapture log;
      Calls calls;
      DownloadableResource resource;
      resource.Init(name, format, section);
      resource.SetDownloadHandler(calls.Record());
      EXPECT_EQ(resource.GetFilePath(), QString()) << bad;
      resource.StartDownload(false);
      ASSERT_EQ(calls.all.size(), 1U) << bad;
      EXPECT_FALSE(calls.all[0].ok) << bad;
      EXPECT_EQ(log.Lines(google::GLOG_WARNING).size(), 1U) << bad;
    }
  }
  EXPECT_TRUE(network->requests.empty());
}

TEST_F(ResourceTest, HonoursTheUsersCacheFolder) {
  qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(tree.Path("elsewhere").utf8string()));
  CalendarResource resource;
  EXPECT_EQ(ioPath(resource.GetFilePath()),
            tree.Path("elsewhere") / "lumidex" / "holidayEvents" / "HolidayEvents.json");
}

TEST_F(ResourceTest, AsksNobodyWithoutABaseUrl) {
  for (const char* none : {"", "  "}) {
    SetBaseUrl(none);
    const Zenvora::Test::LogCapture log;
    for (const bool force : {false, true}) {
      CalendarResource resource;
      resource.StartDownload(force);
      ExpectEnded(resource, Status::Failed);
    }
    EXPECT_TRUE(network->requests.empty());
    EXPECT_EQ(Warnings(log), "");
  }
}

TEST_F(ResourceTest, ServesACopyOfAnyAgeWithoutABaseUrl) {
  SetBaseUrl("");
  for (const auto age : {0h, kWeek, 100 * kWeek, -kWeek}) {
    StoreCopy(Calendar("kept"), age);
    for (const bool force : {false, true}) {
      CalendarResource resource;
      resource.StartDownload(force);
      ExpectEnded(resource, Status::Ready);
    }
  }
  EXPECT_EQ(StoredBody(), Calendar("kept"));
  EXPECT_TRUE(network->requests.empty());
}

TEST_F(ResourceTest, ServesNoBrokenCopyWithoutABaseUrl) {
  SetBaseUrl("");
  StoreCopy("{\"events\": {", 0h);
  const Zenvora::Test::LogCapture log;
  CalendarResource resource;
  resource.StartDownload(false);
  ExpectEnded(resource, Status::Failed);
  EXPECT_NE(Warnings(log).find(CopyName().toStdString()), std::string::npos) << Warnings(log);
}

TEST_F(ResourceTest, NamesABaseUrlThatCannotBeUsed) {
  for (const char* base : {"ftp://server.test/files", "server.test/files", "http://", "data:,a"}) {
    SetBaseUrl(base);
    const Zenvora::Test::LogCapture log;
    CalendarResource resource;
    resource.StartDownload(false);
    ExpectEnded(resource, Status::Failed);
    EXPECT_NE(Warnings(log).find(base), std::string::npos) << Warnings(log);
  }
  EXPECT_TRUE(network->requests.empty());
}

TEST_F(ResourceTest, ServesAnOlderCopyWhenTheBaseUrlCannotBeUsed) {
  SetBaseUrl("ftp://server.test/files");
  StoreCopy(Calendar("old"), 2 * kWeek);
  const Zenvora::Test::LogCapture log;
  CalendarResource resource;
  resource.StartDownload(false);
  ExpectEnded(resource, Status::Ready);
  EXPECT_NE(Warnings(log), "");
}

// ---- What is asked

TEST_F(ResourceTest, AsksForTheResourceWithinTheLimits) {
  CalendarResource resource;
  resource.StartDownload(false);
  EXPECT_EQ(resource.GetStatus(), Status::Downloading);
  EXPECT_TRUE(resource.calls.all.empty());
  ASSERT_EQ(network->requests.size(), 1U);
  const App::DownloadRequest& request = network->requests[0];
  EXPECT_EQ(request.url.toString(), QLatin1String(kAddress));
  EXPECT_EQ(request.etag, QByteArray());
  EXPECT_EQ(request.sizeLimit, 4 * 1024 * 1024);
  EXPECT_EQ(request.stallTimeout, 15s);
  EXPECT_EQ(request.totalTimeout, 5s);
  EXPECT_EQ(request.redirectLimit, 5);
}

TEST_F(ResourceTest, WaitsLessWithACopyAndMoreForWhoeverWantsAnAnswer) {
  StoreCopy(Calendar("old"), 2 * kWeek);
  CalendarResource unasked;
  unasked.StartDownload(false);
  CalendarResource wanted;
  wanted.StartDownload(true);
  ASSERT_EQ(network->requests.size(), 2U);
  EXPECT_EQ(network->requests[0].totalTimeout, 5s);
  EXPECT_EQ(network->requests[1].totalTimeout, 2min);
}

TEST_F(ResourceTest, UsesAFreshCopyWithoutAsking) {
  for (const std::chrono::milliseconds age :
       {std::chrono::milliseconds(0), std::chrono::milliseconds(kWeek) - 1ms}) {
    StoreCopy(Calendar("kept"), age);
    CalendarResource resource;
    resource.StartDownload(false);
    ExpectEnded(resource, Status::Ready);
  }
  EXPECT_TRUE(network->requests.empty());
}

TEST_F(ResourceTest, AsksWhenTheCopyIsAWeekOldOrFromTheFuture) {
  for (const std::chrono::milliseconds age :
       {std::chrono::milliseconds(kWeek), std::chrono::milliseconds(50 * kWeek),
        std::chrono::milliseconds(-1s)}) {
    PassTime(kDay);
    network->requests.clear();
    StoreCopy(Calendar("kept"), age);
    CalendarResource resource;
    resource.StartDownload(false);
    EXPECT_EQ(resource.GetStatus(), Status::Downloading);
    EXPECT_EQ(network->requests.size(), 1U);
  }
}

TEST_F(ResourceTest, AsksWheneverItIsForced) {
  StoreCopy(Calendar("kept"), 0h);
  CalendarResource resource;
  resource.StartDownload(true);
  EXPECT_EQ(resource.GetStatus(), Status::Downloading);
  EXPECT_EQ(network->requests.size(), 1U);
}

TEST_F(ResourceTest, AsksWhenTheCopyIsBroken) {
  for (const char* broken : {"", "{", "[]", "{}", "{\"events\": []}"}) {
    PassTime(kDay);
    network->requests.clear();
    StoreCopy(broken, 0h);
    const Zenvora::Test::LogCapture log;
    CalendarResource resource;
    resource.StartDownload(false);
    EXPECT_EQ(network->requests.size(), 1U) << broken;
    EXPECT_NE(Warnings(log).find(CopyName().toStdString()), std::string::npos) << broken;
  }
}

TEST_F(ResourceTest, AsksWhenTheCopyIsTooLarge) {
  StoreCopy(Calendar(QByteArray(static_cast<int>(kSizeLimit), 'x')), 0h);
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Failed(QStringLiteral("no"))));
  ExpectEnded(resource, Status::Failed);
}

TEST_F(ResourceTest, AsksWhenTheCopyIsNoFile) {
  QDir().mkpath(CopyName());
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Failed(QStringLiteral("no"))));
  ExpectEnded(resource, Status::Failed);
}

#ifndef _WIN32
TEST_F(ResourceTest, DoesNotWaitForAPipeInTheCopysPlace) {
  QDir().mkpath(QFileInfo(CopyName()).path());
  ASSERT_EQ(mkfifo(QFile::encodeName(CopyName()).constData(), 0600), 0);
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Failed(QStringLiteral("no"))));
  ExpectEnded(resource, Status::Failed);
}
#else
LUMIDEX_LEFT_OUT_ON_WINDOWS_F(ResourceTest, DoesNotWaitForAPipeInTheCopysPlace);
#endif

// ---- How often is asked

TEST_F(ResourceTest, AsksAServerThatGivesNothingOnceADay) {
  for (const bool hasCopy : {false, true}) {
    if (hasCopy) {
      PassTime(kDay);
      StoreCopy(Calendar("old"), 2 * kWeek);
    }
    network->requests.clear();
    for (const auto pause : {0ms, 1ms, std::chrono::milliseconds(kDay) - 2ms}) {
      PassTime(pause);
      CalendarResource resource;
      resource.StartDownload(false);
      network->Answer(Failed(QStringLiteral("no")));
      ExpectEnded(resource, hasCopy ? Status::Ready : Status::Failed);
    }
    EXPECT_EQ(network->requests.size(), 1U);
    PassTime(1ms);
    CalendarResource nextDay;
    nextDay.StartDownload(false);
    EXPECT_EQ(network->requests.size(), 2U);
  }
}

TEST_F(ResourceTest, SaysInTheLogThatItDoesNotAskAgain) {
  CalendarResource first;
  first.StartDownload(false);
  ASSERT_TRUE(network->Answer(Failed(QStringLiteral("no"))));
  const Zenvora::Test::LogCapture log;
  CalendarResource second;
  second.StartDownload(false);
  EXPECT_EQ(Warnings(log), "");
  ASSERT_EQ(log.Lines(google::GLOG_INFO).size(), 1U);
  EXPECT_NE(log.Lines(google::GLOG_INFO)[0].text.find(kAddress), std::string::npos);
}

// A clock that runs in another century for one run must not keep the server from being asked for good.
TEST_F(ResourceTest, AsksWhenTheLastRequestIsFromAnotherClock) {
  const QDateTime today = clock->now;
  for (const QDateTime& wrong : {QDateTime(QDate(2100, 1, 1), QTime(0, 0)), today.addSecs(1),
                                 QDateTime(QDate(1980, 1, 1), QTime(0, 0))}) {
    clock->now = wrong;
    CalendarResource before;
    before.StartDownload(true);
    ASSERT_TRUE(network->Answer(Failed(QStringLiteral("no"))));
    network->requests.clear();

    clock->now = today;
    CalendarResource resource;
    resource.StartDownload(false);
    EXPECT_EQ(network->requests.size(), 1U) << wrong.toString().toStdString();
    ASSERT_TRUE(network->Answer(Failed(QStringLiteral("no"))));
    CalendarResource again;
    again.StartDownload(false);
    EXPECT_EQ(network->requests.size(), 1U) << "today's clock counts from now on";
  }
}

TEST_F(ResourceTest, AsksAgainForWhoeverWantsItAndAtAnotherServer) {
  CalendarResource first;
  first.StartDownload(false);
  ASSERT_TRUE(network->Answer(Failed(QStringLiteral("no"))));
  CalendarResource wanted;
  wanted.StartDownload(true);
  EXPECT_EQ(network->requests.size(), 2U);
  SetBaseUrl("http://other.test");
  CalendarResource elsewhere;
  elsewhere.StartDownload(false);
  EXPECT_EQ(network->requests.size(), 3U);
}

TEST_F(ResourceTest, HasAskedAlsoWhenItIsEndedBeforeTheAnswer) {
  StoreCopy(Calendar("old"), 2 * kWeek);
  { CalendarResource().StartDownload(false); }
  CalendarResource next;
  next.StartDownload(false);
  ExpectEnded(next, Status::Ready);
  EXPECT_EQ(network->requests.size(), 1U);
}

TEST_F(ResourceTest, AsksForEachOfTwoAtOnceThatHaveNoCopy) {
  CalendarResource first;
  CalendarResource second;
  first.StartDownload(false);
  second.StartDownload(false);
  ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
  ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
  ExpectEnded(first, Status::Ready);
  ExpectEnded(second, Status::Ready);
}

TEST_F(ResourceTest, AsksAtOnceForACopyThatWasRemoved) {
  StoreCopyWithTag(Calendar("one"), "\"v1\"", 0h);
  ASSERT_TRUE(QFile::remove(CopyName()));
  CalendarResource resource;
  resource.StartDownload(false);
  EXPECT_EQ(network->requests.size(), 1U);
}

TEST_F(ResourceTest, AsksWhenTheMarkSaysNothing) {
  for (const char* const content : {"", "not a digest"}) {
    tree.Write("cache/lumidex/holidayEvents/.HolidayEvents.json.asked", content);
    network->requests.clear();
    CalendarResource resource;
    resource.StartDownload(false);
    EXPECT_EQ(network->requests.size(), 1U) << content;
  }
}

// ---- Entity tags

TEST_F(ResourceTest, SendsTheTagOfItsCopy) {
  for (const char* etag : {"\"v1\"", "W/\"v1\""}) {
    StoreCopyWithTag(Calendar("one"), etag, kWeek);
    CalendarResource resource;
    resource.StartDownload(false);
    ASSERT_EQ(network->requests.size(), 1U);
    EXPECT_EQ(network->requests[0].etag, etag);
  }
}

TEST_F(ResourceTest, SendsTheTagWhenForcedToo) {
  StoreCopyWithTag(Calendar("one"), "\"v1\"", 0h);
  CalendarResource resource;
  resource.StartDownload(true);
  ASSERT_EQ(network->requests.size(), 1U);
  EXPECT_EQ(network->requests[0].etag, "\"v1\"");
}

TEST_F(ResourceTest, SendsNoTagOfACopyThatIsGone) {
  StoreCopyWithTag(Calendar("one"), "\"v1\"", kWeek);
  ASSERT_TRUE(QFile::remove(CopyName()));
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_EQ(network->requests.size(), 1U);
  EXPECT_EQ(network->requests[0].etag, QByteArray());
}

TEST_F(ResourceTest, SendsNoTagOfAnotherBody) {
  StoreCopyWithTag(Calendar("one"), "\"v1\"", kWeek);
  StoreCopy(Calendar("two"), kWeek);
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_EQ(network->requests.size(), 1U);
  EXPECT_EQ(network->requests[0].etag, QByteArray());
}

TEST_F(ResourceTest, SendsNoTagOfABrokenCopy) {
  StoreCopyWithTag(Calendar("one"), "\"v1\"", kWeek);
  StoreCopy("broken", kWeek);
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_EQ(network->requests.size(), 1U);
  EXPECT_EQ(network->requests[0].etag, QByteArray());
}

TEST_F(ResourceTest, SendsNoTagOfAnotherServer) {
  StoreCopyWithTag(Calendar("one"), "\"v1\"", kWeek);
  SetBaseUrl("http://other.test");
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_EQ(network->requests.size(), 1U);
  EXPECT_EQ(network->requests[0].etag, QByteArray());
}

TEST_F(ResourceTest, ForgetsATagThatTheNextAnswerDoesNotRepeat) {
  StoreCopyWithTag(Calendar("one"), "\"v1\"", 0h);
  StoreCopyWithTag(Calendar("one"), "", kWeek);
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_EQ(network->requests.size(), 1U);
  EXPECT_EQ(network->requests[0].etag, QByteArray());
}

TEST_F(ResourceTest, KeepsNoTagThatIsNone) {
  const QByteArray tooLong = '"' + QByteArray(kEtagLimit, 'a') + '"';
  for (const QByteArray& etag : {QByteArray("v1"), QByteArray("\"a\r\nX: y\""), QByteArray("*"), tooLong}) {
    StoreCopyWithTag(Calendar("one"), etag, kWeek);
    CalendarResource resource;
    resource.StartDownload(false);
    ASSERT_EQ(network->requests.size(), 1U);
    EXPECT_EQ(network->requests[0].etag, QByteArray()) << etag.toStdString();
  }
}

TEST_F(ResourceTest, StoresTheCopyWhenTheTagCannotBeStored) {
  // A folder stands where the tag would go.
  const QString tagName = QFileInfo(CopyName()).path() + QStringLiteral("/.HolidayEvents.json.etag");
  ASSERT_TRUE(QDir().mkpath(tagName + QStringLiteral("/inner")));
  StoreCopyWithTag(Calendar("one"), "\"v1\"", kWeek);
  EXPECT_EQ(StoredBody(), Calendar("one"));
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_EQ(network->requests.size(), 1U);
  EXPECT_EQ(network->requests[0].etag, QByteArray());
}

// ---- What is answered

TEST_F(ResourceTest, StoresAFetchedBodyWithTheClocksTime) {
  StoreCopy(Calendar("old"), 3 * kWeek);
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
  ExpectEnded(resource, Status::Ready);
  EXPECT_EQ(StoredBody(), Calendar("new"));
  EXPECT_EQ(StoredTime(), clock->now);

  PassTime(kWeek - 1ms);
  CalendarResource later;
  later.StartDownload(false);
  ExpectEnded(later, Status::Ready);
  EXPECT_EQ(network->requests.size(), 1U);
}

TEST_F(ResourceTest, LeavesNothingButTheCopyAndItsTag) {
  StoreCopyWithTag(Calendar("one"), "\"v1\"", 0h);
  const QDir folder(QFileInfo(CopyName()).path());
  EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral(".HolidayEvents.json.etag"), QStringLiteral("HolidayEvents.json")}));
}

TEST_F(ResourceTest, RefreshesTheCopysAgeWhenItIsCurrent) {
  StoreCopyWithTag(Calendar("one"), "\"v1\"", 2 * kWeek);
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(NotModified()));
  ExpectEnded(resource, Status::Ready);
  EXPECT_EQ(StoredBody(), Calendar("one"));
  EXPECT_EQ(StoredTime(), clock->now);

  CalendarResource next;
  next.StartDownload(false);
  ExpectEnded(next, Status::Ready);
  EXPECT_EQ(network->requests.size(), 1U);

  // The tag still belongs to it.
  PassTime(kWeek);
  CalendarResource later;
  later.StartDownload(false);
  ASSERT_EQ(network->requests.size(), 2U);
  EXPECT_EQ(network->requests[1].etag, "\"v1\"");
}

TEST_F(ResourceTest, DoesNotRefreshACopyThatCameInBetween) {
  StoreCopyWithTag(Calendar("one"), "\"v1\"", 2 * kWeek);
  CalendarResource resource;
  resource.StartDownload(false);
  StoreCopy(Calendar("other"), 3 * kWeek);
  ASSERT_TRUE(network->Answer(NotModified()));
  ExpectEnded(resource, Status::Ready);
  EXPECT_EQ(StoredTime(), clock->now.addMSecs(-std::chrono::milliseconds(3 * kWeek).count()));
}

TEST_F(ResourceTest, FailsWhenTheCopyIsCurrentButThereIsNone) {
  const Zenvora::Test::LogCapture log;
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(NotModified()));
  ExpectEnded(resource, Status::Failed);
  EXPECT_NE(Warnings(log).find(kAddress), std::string::npos) << Warnings(log);
}

TEST_F(ResourceTest, FailsWhenTheCurrentCopyHasVanished) {
  StoreCopyWithTag(Calendar("one"), "\"v1\"", kWeek);
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(QFile::remove(CopyName()));
  ASSERT_TRUE(network->Answer(NotModified()));
  ExpectEnded(resource, Status::Failed);
}

TEST_F(ResourceTest, DoesNotBelieveThatAnUntaggedCopyIsCurrent) {
  StoreCopy(Calendar("old"), 2 * kWeek);
  const QDateTime before = StoredTime();
  const Zenvora::Test::LogCapture log;
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(NotModified()));
  ExpectEnded(resource, Status::Ready);
  EXPECT_EQ(StoredTime(), before);
  EXPECT_NE(Warnings(log).find("304"), std::string::npos) << Warnings(log);
}

TEST_F(ResourceTest, ServesTheOlderCopyWhenTheServerFails) {
  StoreCopyWithTag(Calendar("old"), "\"v1\"", 2 * kWeek);
  const QDateTime before = StoredTime();
  const Zenvora::Test::LogCapture log;
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Failed(QStringLiteral("the server answers 500"))));
  ExpectEnded(resource, Status::Ready);
  EXPECT_EQ(StoredBody(), Calendar("old"));
  EXPECT_EQ(StoredTime(), before);
  ASSERT_EQ(log.Lines(google::GLOG_WARNING).size(), 1U);
  EXPECT_NE(Warnings(log).find(kAddress), std::string::npos) << Warnings(log);
  EXPECT_NE(Warnings(log).find("the server answers 500"), std::string::npos) << Warnings(log);
}

TEST_F(ResourceTest, FailsWithoutAnyCopyAndSaysWhy) {
  const Zenvora::Test::LogCapture log;
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Failed(QStringLiteral("no route"))));
  ExpectEnded(resource, Status::Failed);
  EXPECT_FALSE(QFileInfo::exists(CopyName()));
  EXPECT_NE(Warnings(log).find(kAddress), std::string::npos) << Warnings(log);
  EXPECT_NE(Warnings(log).find("no route"), std::string::npos) << Warnings(log);
}

TEST_F(ResourceTest, LogsNoSecretOfTheBaseUrl) {
  SetBaseUrl("http://me:secret@server.test/files?key=secret");
  const Zenvora::Test::LogCapture log;
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_EQ(network->requests[0].url.password(), QStringLiteral("secret"));
  ASSERT_TRUE(network->Answer(Failed(QStringLiteral("no route"))));
  EXPECT_NE(Warnings(log).find("server.test"), std::string::npos) << Warnings(log);
  EXPECT_EQ(Warnings(log).find("secret"), std::string::npos) << Warnings(log);
}

TEST_F(ResourceTest, KeepsTheFormerCopyWhenTheBodyIsNotValid) {
  const QByteArray tooLarge = Calendar(QByteArray(static_cast<int>(kSizeLimit), 'x'));
  for (const QByteArray& body : {QByteArray(), QByteArray("<html>"), QByteArray("[]"), QByteArray("{}"),
                                 QByteArray(R"({"events": 1})"), Calendar("x").chopped(1), tooLarge}) {
    StoreCopyWithTag(Calendar("old"), "\"v1\"", 2 * kWeek);
    const Zenvora::Test::LogCapture log;
    CalendarResource resource;
    resource.StartDownload(false);
    ASSERT_TRUE(network->Answer(Fetched(body, "\"v2\"")));
    ExpectEnded(resource, Status::Ready);
    EXPECT_EQ(StoredBody(), Calendar("old"));
    EXPECT_NE(Warnings(log).find(kAddress), std::string::npos) << Warnings(log);

    CalendarResource next;
    network->requests.clear();
    next.StartDownload(true);
    ASSERT_EQ(network->requests.size(), 1U);
    EXPECT_EQ(network->requests[0].etag, "\"v1\"");
  }
}

TEST_F(ResourceTest, FailsWhenTheFirstBodyIsNotValid) {
  const Zenvora::Test::LogCapture log;
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Fetched("<html>")));
  ExpectEnded(resource, Status::Failed);
  EXPECT_FALSE(QFileInfo::exists(CopyName()));
  EXPECT_NE(Warnings(log).find("not JSON"), std::string::npos) << Warnings(log);
}

TEST_F(ResourceTest, ReplacesABrokenCopy) {
  StoreCopy("broken", 0h);
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
  ExpectEnded(resource, Status::Ready);
  EXPECT_EQ(StoredBody(), Calendar("new"));
}

TEST_F(ResourceTest, TakesACopyThatCameFromElsewhereWhileItAsked) {
  CalendarResource resource;
  resource.StartDownload(false);
  StoreCopy(Calendar("other"), 0h);
  ASSERT_TRUE(network->Answer(Failed(QStringLiteral("no route"))));
  ExpectEnded(resource, Status::Ready);
}

TEST_F(ResourceTest, KeepsResourcesOfOtherNamesAndFormatsApart) {
  StoreCopyWithTag(Calendar("one"), "\"v1\"", 0h);
  DownloadableResource text;
  text.Init(QStringLiteral("HolidayEvents"), QStringLiteral("txt"), QStringLiteral("holidayEvents"));
  text.StartDownload(false);
  ASSERT_TRUE(network->Answer(Fetched("any text", "\"t1\"")));
  EXPECT_EQ(text.GetStatus(), Status::Ready);
  EXPECT_EQ(Zenvora::Test::ReadFile(ioPath(text.GetFilePath())), "any text");
  EXPECT_EQ(StoredBody(), Calendar("one"));
}

TEST_F(ResourceTest, LogsACauseAsAPartOfItsSentence) {
  for (const char* const cause : {"no route", "no route."}) {
    const Zenvora::Test::LogCapture log;
    CalendarResource resource;
    resource.StartDownload(true);
    ASSERT_TRUE(network->Answer(Failed(QString::fromLatin1(cause))));
    EXPECT_NE(Warnings(log).find("failed: no route; "), std::string::npos) << Warnings(log);
  }
}

// ---- A cache that cannot be written

TEST_F(ResourceTest, FailsWhenTheCacheFolderCannotBeMade) {
  tree.Write("cache", "a file where the folder would be");
  const Zenvora::Test::LogCapture log;
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
  ExpectEnded(resource, Status::Failed);
  EXPECT_NE(Warnings(log).find(CopyName().toStdString()), std::string::npos) << Warnings(log);
}

// A folder stands where the mark would go.
TEST_F(ResourceTest, AsksNobodyWithACopyThatNoAnswerCouldReplace) {
  StoreCopy(Calendar("old"), 2 * kWeek);
  ASSERT_TRUE(
      QDir().mkpath(QFileInfo(CopyName()).path() + QStringLiteral("/.HolidayEvents.json.asked/inner")));
  for (const bool force : {false, true}) {
    const Zenvora::Test::LogCapture log;
    CalendarResource resource;
    resource.StartDownload(force);
    ExpectEnded(resource, Status::Ready);
    EXPECT_NE(Warnings(log).find(CopyName().toStdString() + " cannot be written"), std::string::npos)
        << Warnings(log);
  }
  EXPECT_TRUE(network->requests.empty());
}

TEST_F(ResourceTest, FailsWhenAFolderStandsInTheCopysPlace) {
  ASSERT_TRUE(QDir().mkpath(CopyName() + QStringLiteral("/inner")));
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
  ExpectEnded(resource, Status::Failed);
  EXPECT_TRUE(QFileInfo(CopyName()).isDir());
}

#ifdef _WIN32
TEST_F(ResourceTest, WaitsForWhoeverHoldsTheCopy) {
  StoreCopy(Calendar("old"), 2 * kWeek);
  const HANDLE held = CreateFileW(ioPath(CopyName()).native().c_str(), GENERIC_READ, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ASSERT_EQ(StoredBody(), "") << "nobody else can open it";
  std::atomic<bool> answered{false};
  std::thread holder([&] {
    while (!answered) {
      std::this_thread::yield();
    }
    // Long enough for the other to find the copy held.
    for (int i = 0; i < 200; ++i) {
      StoredBody();
    }
    CloseHandle(held);
  });
  CalendarResource resource;
  resource.StartDownload(false);
  answered = true;
  EXPECT_TRUE(network->Answer(Fetched(Calendar("new"))));
  holder.join();
  ExpectEnded(resource, Status::Ready);
  EXPECT_EQ(StoredBody(), Calendar("new"));
}

TEST_F(ResourceTest, GivesUpOnACopyThatIsHeldForGood) {
  const HANDLE held = [this] {
    StoreCopy(Calendar("old"), 2 * kWeek);
    return CreateFileW(ioPath(CopyName()).native().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }();
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const Zenvora::Test::LogCapture log;
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
  ExpectEnded(resource, Status::Ready);
  EXPECT_NE(Warnings(log).find("cannot be written"), std::string::npos) << Warnings(log);
  EXPECT_EQ(StoredBody(), Calendar("old"));
  CloseHandle(held);
}
#endif

TEST_F(ResourceTest, ServesTheFormerCopyFromAFolderWithoutPermission) {
#ifdef _WIN32
  GTEST_SKIP() << Zenvora::Test::WhyLeftOut();
#endif
  if (IsSuperuser()) {
    GTEST_SKIP() << "permissions do not bind the superuser";
  }
  StoreCopyWithTag(Calendar("old"), "\"v1\"", 2 * kWeek);
  const QString folder = QFileInfo(CopyName()).path();
  ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
  const Zenvora::Test::LogCapture log;
  CalendarResource resource;
  resource.StartDownload(false);
  ExpectEnded(resource, Status::Ready);
  EXPECT_TRUE(network->requests.empty());
  EXPECT_EQ(StoredBody(), Calendar("old"));
  EXPECT_NE(Warnings(log).find("cannot be written"), std::string::npos) << Warnings(log);
}

#ifndef _WIN32
TEST_F(ResourceTest, ServesTheFormerCopyWhenTheDiskIsFull) {
  StoreCopyWithTag(Calendar("old"), "\"v1\"", 2 * kWeek);
  CalendarResource resource;
  resource.StartDownload(false);
  const Zenvora::Test::LogCapture log;

  // No file may grow beyond that: the system refuses the rest as it does on a full disk.
  rlimit former{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &former), 0);
  const rlimit small{64 * 1024, former.rlim_max};
  auto* const formerSignal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool answered = network->Answer(Fetched(Calendar(QByteArray(1024 * 1024, 'x')), "\"v2\""));
  setrlimit(RLIMIT_FSIZE, &former);
  std::signal(SIGXFSZ, formerSignal);

  ASSERT_TRUE(answered);
  ExpectEnded(resource, Status::Ready);
  EXPECT_EQ(StoredBody(), Calendar("old"));
  EXPECT_NE(Warnings(log).find("cannot be written"), std::string::npos) << Warnings(log);
  const QDir folder(QFileInfo(CopyName()).path());
  // The copy, its tag, and the mark that the server was asked.
  EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden).size(), 3);
}
#else
LUMIDEX_LEFT_OUT_ON_WINDOWS_F(ResourceTest, ServesTheFormerCopyWhenTheDiskIsFull);
#endif

// ---- The handler

TEST_F(ResourceTest, NeedsNoHandler) {
  DownloadableResource resource;
  resource.Init(QStringLiteral("HolidayEvents"), QStringLiteral("json"), QStringLiteral("holidayEvents"));
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
  EXPECT_EQ(resource.GetStatus(), Status::Ready);
  resource.SetDownloadHandler({});
  resource.StartDownload(true);
  ASSERT_TRUE(network->Answer(Failed(QStringLiteral("no"))));
  EXPECT_EQ(resource.GetStatus(), Status::Ready);
}

TEST_F(ResourceTest, CallsTheHandlerWithTheObject) {
  CalendarResource resource;
  const IDownloadableResourceInfo* told = nullptr;
  resource.SetDownloadHandler([&](bool, const IDownloadableResourceInfo& info) { told = &info; });
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Failed(QStringLiteral("no"))));
  EXPECT_EQ(told, &resource);
}

TEST_F(ResourceTest, CallsTheHandlerOncePerDownload) {
  CalendarResource resource;
  for (std::size_t round = 1; round <= 3; ++round) {
    resource.StartDownload(true);
    EXPECT_EQ(resource.GetStatus(), Status::Downloading);
    ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
    EXPECT_EQ(resource.calls.all.size(), round);
  }
}

TEST_F(ResourceTest, TakesAnAnswerInsideTheRequest) {
  network->answerAtOnce = true;
  network->reply = Fetched(Calendar("new"));
  CalendarResource resource;
  resource.StartDownload(false);
  ExpectEnded(resource, Status::Ready);
  EXPECT_EQ(StoredBody(), Calendar("new"));
}

TEST_F(ResourceTest, IgnoresASecondStartWhileUnderWay) {
  CalendarResource resource;
  resource.StartDownload(false);
  resource.StartDownload(true);
  EXPECT_EQ(network->requests.size(), 1U);
  ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
  ExpectEnded(resource, Status::Ready);
  EXPECT_FALSE(network->Answer(Fetched(Calendar("again"))));
}

TEST_F(ResourceTest, IgnoresInitWhileUnderWay) {
  const Zenvora::Test::LogCapture log;
  CalendarResource resource;
  resource.StartDownload(false);
  resource.Init(QStringLiteral("Other"), QStringLiteral("json"), QStringLiteral("other"));
  EXPECT_EQ(resource.GetName(), QStringLiteral("HolidayEvents"));
  EXPECT_NE(Warnings(log), "");
  ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
  ExpectEnded(resource, Status::Ready);
}

TEST_F(ResourceTest, CanBecomeAnotherResourceAfterwards) {
  CalendarResource resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
  resource.Init(QStringLiteral("Other"), QStringLiteral("json"), QStringLiteral("other"));
  EXPECT_EQ(resource.GetStatus(), Status::Idle);
  resource.StartDownload(false);
  ASSERT_EQ(network->requests.size(), 2U);
  EXPECT_EQ(network->requests[1].url.toString(), QStringLiteral("http://server.test/files/other/Other.json"));
}

TEST_F(ResourceTest, CallsTheHandlerSetLast) {
  Calls later;
  CalendarResource resource;
  resource.StartDownload(false);
  resource.SetDownloadHandler(later.Record());
  ASSERT_TRUE(network->Answer(Failed(QStringLiteral("no"))));
  EXPECT_TRUE(resource.calls.all.empty());
  EXPECT_EQ(later.all.size(), 1U);
}

TEST_F(ResourceTest, GivesUpSilentlyWhenDestroyed) {
  Calls calls;
  {
    DownloadableResource resource;
    resource.Init(QStringLiteral("HolidayEvents"), QStringLiteral("json"), QStringLiteral("holidayEvents"));
    resource.SetDownloadHandler(calls.Record());
    resource.StartDownload(false);
    EXPECT_EQ(network->OpenRequests(), 1U);
  }
  EXPECT_EQ(network->OpenRequests(), 0U);
  EXPECT_TRUE(calls.all.empty());
}

TEST_F(ResourceTest, IsDeletedLaterByItsHandler) {
  struct Owner : QObject {
    CalendarResource resource;
  };
  auto* const owner = new Owner;
  bool gone = false;
  QObject::connect(owner, &QObject::destroyed, [&] { gone = true; });
  owner->resource.SetDownloadHandler([=](bool, const IDownloadableResourceInfo&) { owner->deleteLater(); });
  owner->resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
  EXPECT_TRUE(RunUntil([&] { return gone; }));
}

TEST_F(ResourceTest, StartsTheNextDownloadFromItsHandler) {
  for (const bool atOnce : {false, true}) {
    network->requests.clear();
    network->answerAtOnce = atOnce;
    network->reply = Fetched(Calendar("new"));
    int calls = 0;
    CalendarResource resource;
    resource.SetDownloadHandler([&](bool, const IDownloadableResourceInfo&) {
      if (++calls < 3) {
        resource.StartDownload(true);
      }
    });
    resource.StartDownload(true);
    while (network->Answer(network->reply)) {
    }
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(network->requests.size(), 3U);
    EXPECT_EQ(network->OpenRequests(), 0U);
    EXPECT_EQ(resource.GetStatus(), Status::Ready);
  }
}

TEST_F(ResourceTest, StaysUnderWayWhenTheHandlerOfAnImmediateAnswerStartsASlowDownload) {
  network->answerAtOnce = true;
  network->reply = Fetched(Calendar("new"));
  int calls = 0;
  CalendarResource resource;
  resource.SetDownloadHandler([&](bool, const IDownloadableResourceInfo&) {
    if (++calls == 1) {
      network->answerAtOnce = false;
      resource.StartDownload(true);
    }
  });
  resource.StartDownload(true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(resource.GetStatus(), Status::Downloading);
  ASSERT_TRUE(network->Answer(Failed(QStringLiteral("no"))));
  EXPECT_EQ(calls, 2);
}

TEST_F(ResourceTest, MayReplaceItsHandlerFromTheHandler) {
  Calls later;
  CalendarResource resource;
  resource.SetDownloadHandler(
      [&](bool, const IDownloadableResourceInfo&) { resource.SetDownloadHandler(later.Record()); });
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
  EXPECT_TRUE(later.all.empty());
  resource.StartDownload(true);
  ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
  EXPECT_EQ(later.all.size(), 1U);
}

TEST_F(ResourceTest, StaysSoundWhenTheHandlerThrows) {
  int calls = 0;
  CalendarResource resource;
  resource.SetDownloadHandler([&](bool, const IDownloadableResourceInfo&) {
    ++calls;
    throw std::runtime_error("from the handler");
  });

  resource.StartDownload(false);
  EXPECT_THROW(network->Answer(Fetched(Calendar("new"))), std::runtime_error);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(resource.GetStatus(), Status::Ready);
  EXPECT_EQ(StoredBody(), Calendar("new"));

  // Inside the request.
  network->answerAtOnce = true;
  network->reply = Failed(QStringLiteral("no"));
  EXPECT_THROW(resource.StartDownload(true), std::runtime_error);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(resource.GetStatus(), Status::Ready);

  // From a copy that needs no request.
  EXPECT_THROW(resource.StartDownload(false), std::runtime_error);
  EXPECT_EQ(calls, 3);

  resource.SetDownloadHandler(resource.calls.Record());
  resource.StartDownload(true);
  EXPECT_EQ(resource.calls.all.size(), 1U);
}

TEST_F(ResourceTest, FailsWhenTheServiceThrows) {
  class Throwing : public App::IDownloads {
    std::unique_ptr<Pending> Fetch(const App::DownloadRequest&, Done) override {
      throw std::runtime_error("out of sockets");
    }
  };
  const App::ServiceScope<App::IDownloads> scope(std::make_shared<Throwing>());
  const Zenvora::Test::LogCapture log;
  CalendarResource resource;
  resource.StartDownload(false);
  ExpectEnded(resource, Status::Failed);
  EXPECT_NE(Warnings(log).find("out of sockets"), std::string::npos) << Warnings(log);
}

TEST_F(ResourceTest, IgnoresAnAnswerThatComesTwiceOrTooLate) {
  class Talkative : public App::IDownloads {
   public:
    std::unique_ptr<Pending> Fetch(const App::DownloadRequest&, Done done) override {
      kept = std::move(done);
      return std::make_unique<Pending>();
    }
    Done kept;
  };
  const auto service = std::make_shared<Talkative>();
  const App::ServiceScope<App::IDownloads> scope(service);
  App::IDownloads::Done late;
  {
    CalendarResource resource;
    resource.StartDownload(true);
    const auto done = service->kept;
    done(Fetched(Calendar("first")));
    done(Fetched(Calendar("second")));
    ExpectEnded(resource, Status::Ready);
    EXPECT_EQ(StoredBody(), Calendar("first"));
    resource.StartDownload(true);
    done(Fetched(Calendar("third")));
    EXPECT_EQ(resource.GetStatus(), Status::Downloading);
    late = service->kept;
  }
  late(Fetched(Calendar("late")));
  EXPECT_EQ(StoredBody(), Calendar("first"));
}

TEST_F(ResourceTest, TakesOnlyTheFirstOfTwoAnswersInsideTheRequest) {
  class Stuttering : public App::IDownloads {
    std::unique_ptr<Pending> Fetch(const App::DownloadRequest&, Done done) override {
      if (++requests == 1) {
        done(Fetched(Calendar("first")));
        done(Fetched(Calendar("second")));
      }
      return std::make_unique<Pending>();
    }
    int requests = 0;
  };
  const App::ServiceScope<App::IDownloads> scope(std::make_shared<Stuttering>());
  int calls = 0;
  CalendarResource resource;
  resource.SetDownloadHandler([&](bool, const IDownloadableResourceInfo&) {
    if (++calls == 1) {
      resource.StartDownload(true);
    }
  });
  resource.StartDownload(true);
  // The second answer is none to the download that the handler started.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(resource.GetStatus(), Status::Downloading);
  EXPECT_EQ(StoredBody(), Calendar("first"));
}

TEST_F(ResourceTest, EndsTheRequestBeforeItCallsTheHandler) {
  class Watched : public App::IDownloads {
   public:
    class Request : public Pending {
     public:
      explicit Request(bool& open) : open_(open) { open_ = true; }
      ~Request() override { open_ = false; }

     private:
      bool& open_;
    };
    std::unique_ptr<Pending> Fetch(const App::DownloadRequest&, Done done) override {
      kept = std::move(done);
      return std::make_unique<Request>(open);
    }
    Done kept;
    bool open = false;
  };
  const auto service = std::make_shared<Watched>();
  const App::ServiceScope<App::IDownloads> scope(service);
  bool openInHandler = true;
  CalendarResource resource;
  resource.SetDownloadHandler([&](bool, const IDownloadableResourceInfo&) { openInHandler = service->open; });
  resource.StartDownload(true);
  EXPECT_TRUE(service->open);
  service->kept(Failed(QStringLiteral("no")));
  EXPECT_FALSE(openInHandler);
}

TEST_F(ResourceTest, KeepsItsServiceAliveWhileItAsks) {
  class Counted : public Zenvora::Test::ScriptedDownloads {};
  auto service = std::make_shared<Counted>();
  const std::weak_ptr<Counted> watched = service;
  CalendarResource resource;
  {
    const App::ServiceScope<App::IDownloads> scope(std::move(service));
    resource.StartDownload(false);
  }
  const auto kept = watched.lock();
  ASSERT_NE(kept, nullptr);
  ASSERT_TRUE(kept->Answer(Fetched(Calendar("new"))));
  ExpectEnded(resource, Status::Ready);
  EXPECT_EQ(kept.use_count(), 1);
}

// ---- For derived classes

TEST_F(ResourceTest, TellsDerivedClassesOfEveryStatusAndAnswer) {
  class Observed : public CalendarResource {
   public:
    std::vector<Status> statuses;
    int answers = 0;

   protected:
    void Response(const App::DownloadReply& reply) override {
      ++answers;
      CalendarResource::Response(reply);
    }
    void SetStatus(Status status) override {
      statuses.push_back(status);
      CalendarResource::SetStatus(status);
    }
  };
  Observed resource;
  resource.StartDownload(false);
  ASSERT_TRUE(network->Answer(Failed(QStringLiteral("no"))));
  resource.StartDownload(true);
  ASSERT_TRUE(network->Answer(Fetched(Calendar("new"))));
  EXPECT_EQ(resource.answers, 2);
  EXPECT_EQ(resource.statuses,
            (std::vector<Status>{Status::Downloading, Status::Failed, Status::Downloading, Status::Ready}));
}

TEST_F(ResourceTest, IgnoresAnAnswerToNoQuestion) {
  CalendarResource resource;
  resource.Response(Fetched(Calendar("unasked")));
  resource.SetStatus(Status::Ready);
  EXPECT_TRUE(resource.calls.all.empty());
  EXPECT_FALSE(QFileInfo::exists(CopyName()));
}

}  // namespace Zenvora::Tavolin
