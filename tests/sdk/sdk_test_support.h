// A fresh SDK per test: a throw-away content root holding the configuration the test
// writes (and the SDK's view templates), a fresh store, the game's clock pinned and
// driven by frames, the runtime target the test picks, and the log lines.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/my_gamemanager.h"
#include "platform/android/publisher_stand_in.h"
#include "platform/app/app.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/settings.h"
#include "platform/hostsdk/host_sdk.h"
#include "platform/input/input.h"
#include "platform/prefs/store_test_support.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/web/web_request.h"
#include "sdk/core/nx_utils.h"
#include "sdk/timer/nx_timer.h"

namespace sdk_test {

inline std::filesystem::path RepositoryContent() {
  return std::filesystem::path(RB_TEST_DATA_DIR).parent_path().parent_path() / "content";
}

// 2024-05-01 12:00:00 UTC: launch time and ad clocks start here.
inline const rb::Clock::TimePoint kStart = rb::Clock::TimePoint(std::chrono::seconds(1714564800));

class SdkTest : public ::testing::Test {
 protected:
  SdkTest()
      : previousContent_(rb::paths::ContentRoot()),
        content_(std::filesystem::temp_directory_path() / ("rb_sdk_" + std::to_string(std::random_device{}()))) {
    static const bool installed = (rb::web::InstallFrameStage(), rb::ui::Install(), true);
    (void)installed;
    std::filesystem::create_directories(content_ / "Resources/NxConfig");
    std::filesystem::create_directory_symlink(RepositoryContent() / "Resources/NxSDK", content_ / "Resources/NxSDK");
    WriteResource("NxConfig/settings.json", "{}");
    rb::paths::SetContentRoot(content_.string());
    Fresh();
    UseTarget(rb::RuntimeTarget::Debug);
    listener_ = rb::log::AddListener([this](rb::LogLevel level, std::string_view line) {
      all.emplace_back(line);
      if (level == rb::LogLevel::Error) errors.emplace_back(line);
      if (line.starts_with(kPrefix)) logs.emplace_back(line.substr(kPrefix.size()));
    });
  }
  ~SdkTest() override {
    rb::log::RemoveListener(listener_);
    Fresh();
    MyGamemanager::isDirectOpenAdShowLog = false;
    rb::Clock::Unpin();
    rb::App::SetOptions({});
    rb::paths::SetContentRoot(previousContent_);
    std::filesystem::remove_all(content_);
  }

  // The same section for both targets.
  void WriteConfig(const nlohmann::json& section) {
    WriteResource("NxConfig/configs.json", nlohmann::json{{"wechat", section}, {"test", section}}.dump());
  }
  void WriteResource(const std::string& path, const std::string& text) const {
    std::ofstream(content_ / "Resources" / path, std::ios::binary) << text;
  }
  // The Android stand-in's file: its configuration and its video answer.
  void WriteAndroidFile(nlohmann::json localConfig, nlohmann::json rewardVideo = {{"seconds", 1.0}, {"code", 1}, {"msg", ""}}) {
    localConfig.merge_patch({{"app_id", "a1"}, {"version", "1.0.0"}, {"channel", "oppo"}});
    WriteResource("NxConfig/android_bridge.json",
                  nlohmann::json{{"localConfig", localConfig}, {"rewardVideo", rewardVideo}}.dump());
  }
  static void UseTarget(rb::RuntimeTarget target) {
    rb::AppOptions options;
    options.headless = true;
    options.target = target;
    options.width = 1080;
    options.height = 1920;
    rb::App::SetOptions(options);
  }

  // Builds "NxUtilsPar" from the SDK's template and activates its "NxUtils" child, as
  // the launcher does.
  void StartSdk() {
    const rb::GameObject* original = rb::LoadTemplate("NxSDK/NxUtilsPar");
    ASSERT_NE(original, nullptr);
    rb::GameObject* par = rb::Instantiate(original);
    rb::DontDestroyOnLoad(par);
    par->transform().Find("NxUtils")->gameObject()->SetActive(true);
  }

  // Frames of `dt` until `seconds` of unscaled time have passed.
  static void Run(float seconds, float dt = 0.1f) {
    for (int frames = static_cast<int>(seconds / dt + 0.5f); frames > 0; --frames) rb::World::Get().RunFrame(dt);
  }
  // Frames (each `dt`, with a short real pause for the network) until `done` or 10 s.
  template <class Pred>
  static bool RunUntil(Pred done, float dt = 0.01f) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      rb::World::Get().RunFrame(dt);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  bool Logged(const std::string& line) const { return std::ranges::find(logs, line) != logs.end(); }
  long Count(const std::string& line) const { return std::ranges::count(logs, line); }

  std::vector<std::string> logs;    // SDK lines without the "[NxCommon]:" prefix
  std::vector<std::string> all;     // every line
  std::vector<std::string> errors;  // error lines

 private:
  static constexpr std::string_view kPrefix = "[NxCommon]:";

  // Nothing of a previous test survives: settings, scenes, timers, the SDK, the
  // stand-ins' records.
  static void Fresh() {
    rb::settings::Clear();
    Restart();
  }

 protected:
  // A new run of the app in the same test: scenes, timers and the SDK start over; the
  // store, the settings and the files stay.
  static void Restart() {
    rb::World::Get().Reset();
    NxTimer::Reset();
    NxUtils::ResetForTests();
    rb::Input::Reset();
    rb::Input::SetScreenSize({1080, 1920});
    rb::EventSystem::Reset();
    rb::Clock::Pin(kStart);
    rb::android::PublisherStandIn::ClearCalls();
    rb::hostsdk::ClearCalls();
    // Headless runs drop the SDK log after server init; the tests read it.
    MyGamemanager::isDirectOpenAdShowLog = true;
  }

 private:
  rb::test::TempDataDir data_;
  std::string previousContent_;
  std::filesystem::path content_;
  int listener_ = 0;
};

}  // namespace sdk_test
