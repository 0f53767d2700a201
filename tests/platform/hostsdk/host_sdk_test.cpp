/*
 * Checks the host SDK calls against answers configured in a JSON file. A typical test writes that
 * file, makes its calls and then runs world frames, because delayed answers arrive through
 * callbacks as frame time passes. The callbacks append to one event list, so order is checked as
 * well as content. The world, the settings and the call record are shared by the whole process,
 * and the fixture clears them between tests.
 */
#include <unistd.h>

#include <string>

#include "platform/hostsdk/host_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/settings.h"
#include "platform/scene/world.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using nlohmann::json;

class HostSdkTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at once from sharing a file.
  HostSdkTest() : file_(std::filesystem::temp_directory_path() / ("rb_host_platform_test." + std::to_string(::getpid()) + ".json")) {
    rb::World::Get().Reset();
    rb::hostsdk::ClearCalls();
    rb::settings::Set("hostsdk.file", file_.string());
    Write(json::object());
  }
  ~HostSdkTest() override {
    rb::World::Get().Reset();
    rb::settings::Clear();
    std::filesystem::remove(file_);
  }
  void Write(const json& doc) { std::ofstream(file_) << doc.dump(); }
  static void Frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) rb::World::Get().RunFrame(dt);
  }

  std::filesystem::path file_;
  std::vector<std::string> events_;
};

TEST_F(HostSdkTest, InitAndLoginAnswerAfterTheirDelays) {
  Write({{"init", {{"seconds", 0.2}}}, {"login", {{"seconds", 0.3}, {"code", "abc"}}}, {"systemInfo", {{"brand", "x"}}}});
  rb::hostsdk::InitSDK([&](int code) { events_.push_back("init " + std::to_string(code)); });
  rb::hostsdk::Login([&](const std::string& code) { events_.push_back("login " + code); },
                     [&](const std::string& error) { events_.push_back("fail " + error); });
  // One frame is 0.1 seconds, short of both delays; two more bring the total to 0.3, which covers
  // 0.2 and 0.3.
  Frames(1);
  EXPECT_TRUE(events_.empty());
  Frames(2);
  EXPECT_THAT(events_, ElementsAre("init 0", "login abc"));
  EXPECT_EQ(rb::hostsdk::GetSystemInfoSync(), (json{{"brand", "x"}}));
  EXPECT_THAT(rb::hostsdk::Calls(), ElementsAre("InitSDK", "Login", "GetSystemInfoSync"));
}

TEST_F(HostSdkTest, ConfiguredErrorsMakeTheirStepFail) {
  Write({{"init", {{"error", "not in a host"}}}, {"login", {{"seconds", 0}, {"error", "auth deny"}}}});
  // An init error is thrown from the call itself, while a login error comes through the fail
  // callback.
  EXPECT_THROW(rb::hostsdk::InitSDK([](int) {}), rb::hostsdk::HostSdkError);
  rb::hostsdk::Login([&](const std::string&) { events_.push_back("login"); },
                     [&](const std::string& error) { events_.push_back("fail " + error); });
  Frames(1);
  EXPECT_THAT(events_, ElementsAre("fail auth deny"));
}

TEST_F(HostSdkTest, ABrokenFileNamesItselfAndTheMember) {
  // The bad member belongs to login, yet InitSDK throws: the file is checked beyond the part a
  // call needs.
  Write({{"login", {{"seconds", "soon"}}}});
  try {
    rb::hostsdk::InitSDK([](int) {});
    FAIL();
  } catch (const rb::hostsdk::HostSdkError& e) {
    EXPECT_THAT(e.what(), HasSubstr(file_.string() + ": login.seconds has the wrong type"));
  }
  // A missing file is an error too, not the same as an empty configuration.
  std::filesystem::remove(file_);
  EXPECT_THROW(rb::hostsdk::GetSystemInfoSync(), rb::hostsdk::HostSdkError);
}

TEST_F(HostSdkTest, ARewardedVideoLoadsShowsAndClosesWithTheWatchedFlag) {
  Write({{"rewardedVideo", {{"loadSeconds", 0.3}, {"watchSeconds", 0.5}, {"watchedToEnd", false}}}});
  auto ad = rb::hostsdk::CreateRewardedVideoAd("adunit-1");
  ad->OnLoad([&] { events_.push_back("load"); });
  ad->OnClose([&](bool ended) { events_.push_back(ended ? "close ended" : "close early"); });
  auto show = [&] {
    ad->Show([&] { events_.push_back("shown"); }, [&](const std::string& e) { events_.push_back("fail " + e); });
  };
  // This show fails without waiting for the load, so its event comes first; the load follows
  // within three frames, 0.3 seconds.
  show();  // not loaded yet
  Frames(3);
  EXPECT_THAT(events_, ElementsAre("fail the rewarded video advert is not loaded", "load"));
  events_.clear();
  show();
  // Five frames make up the 0.5 watch seconds; watchedToEnd is false, so the close reports early.
  Frames(5);
  EXPECT_THAT(events_, ElementsAre("shown", "close early"));
  EXPECT_FALSE(ad->isLoaded());
  Frames(3);  // it loads again after closing
  EXPECT_THAT(events_, ElementsAre("shown", "close early", "load"));
  EXPECT_TRUE(ad->isLoaded());
}

TEST_F(HostSdkTest, ALoadErrorReachesTheErrorListeners) {
  Write({{"rewardedVideo", {{"loadSeconds", 0}, {"loadError", "no fill"}}}});
  auto ad = rb::hostsdk::CreateRewardedVideoAd("adunit-1");
  // The listener is added after the advert is made and still hears the error, even with
  // loadSeconds at 0.
  ad->OnError([&](const std::string& e) { events_.push_back("error " + e); });
  Frames(1);
  EXPECT_THAT(events_, ElementsAre("error no fill"));
  EXPECT_FALSE(ad->isLoaded());
}

TEST_F(HostSdkTest, VibrationsAreRecorded) {
  rb::hostsdk::VibrateShort();
  rb::hostsdk::VibrateLong();
  EXPECT_THAT(rb::hostsdk::Calls(), ElementsAre("VibrateShort", "VibrateLong"));
}

}  // namespace
