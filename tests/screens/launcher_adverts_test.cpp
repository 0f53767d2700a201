// The launcher's home adverts at server init: in a desktop editor run the test platform
// picks the set; on the host platform server init waits for the server, and the
// player may have left the launcher by then.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/launcher/launcher_test_support.h"
#include "platform/scene/transform.h"
#include "platform/web/web_request.h"

namespace launcher_test {
namespace {

class LauncherAdvertsTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    static const bool installed = (rb::web::InstallFrameStage(), true);
    (void)installed;
    listener_ = rb::log::AddListener([this](rb::LogLevel, std::string_view line) {
      if (line.starts_with(kPrefix)) sdkLines.emplace_back(line.substr(kPrefix.size()));
    });
    MyGamemanager::isOpenAd = true;
    MyGamemanager::language = MyLanguage::Chinese;
  }
  void TearDown() override {
    rb::log::RemoveListener(listener_);
    LauncherTest::TearDown();
  }
  static void UseTarget(rb::RuntimeTarget target, bool editor) {
    rb::AppOptions options;
    options.headless = !editor;
    options.target = target;
    rb::App::SetOptions(options);
  }
  // The SDK's holder as the launcher scene has it, then the launcher (which starts it).
  My_UI_Main* OpenWithSdk() {
    const rb::GameObject* holder = rb::LoadTemplate("NxSDK/NxUtilsPar");
    EXPECT_NE(holder, nullptr);
    if (!holder) return nullptr;
    rb::Instantiate(holder)->setName("NxUtilsPar");
    return Open("UI_Launcher_Dasher");
  }
  long Count(const std::string& prefix) const {
    return std::ranges::count_if(sdkLines, [&](const std::string& line) { return line.starts_with(prefix); });
  }

  std::vector<std::string> sdkLines;

 private:
  static constexpr std::string_view kPrefix = "[NxCommon]:";
  int listener_ = 0;
};

struct EditorCase {
  const char* name;
  TestRunPlatform platform;
  long widgets, icons, banners, customs;
};

class EditorHomeAdvertsTest : public LauncherAdvertsTest, public ::testing::WithParamInterface<EditorCase> {};

TEST_P(EditorHomeAdvertsTest, TheTestPlatformPicksTheSet) {
  const EditorCase& c = GetParam();
  UseTarget(rb::RuntimeTarget::Debug, true);
  MyGamemanager::testRunPlatform = c.platform;
  ASSERT_NE(OpenWithSdk(), nullptr);
  EXPECT_EQ(Count("ShowPrivacyWidget #adParame=") + Count("showMoreGamesWidget #adParame="), c.widgets);
  EXPECT_EQ(Count("展示原生悬浮ICON广告"), c.icons);
  EXPECT_EQ(Count("展示Banner广告 #location=1"), c.banners);
  EXPECT_EQ(Count("显示原生模版广告"), c.customs);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

INSTANTIATE_TEST_SUITE_P(Platforms, EditorHomeAdvertsTest,
                         ::testing::Values(EditorCase{"Android", TestRunPlatform::Android, 2, 1, 1, 0},
                                           EditorCase{"MiniGame", TestRunPlatform::WeChatSmallGame, 0, 0, 1, 2},
                                           EditorCase{"None", TestRunPlatform::NUll, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// No server (the setting is empty): the host tool falls back to the local section and
// server init comes a few frames after the launcher registered.
class HostHomeAdvertsTest : public LauncherAdvertsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HostHomeAdvertsTest, TheMiniGameSetShowsAtServerInitAlsoAfterTheLauncherHasGone) {
  const bool launcherGone = GetParam();
  UseTarget(rb::RuntimeTarget::WeChat, false);
  Write("Resources/NxConfig/host_platform.json", R"({"init": {"seconds": 0.1}, "login": {"seconds": 0.1}})");
  // The local section would hold banners back for 30 s.
  std::ifstream in(RepositoryContent() / "Resources/NxConfig/configs.json");
  nlohmann::json config = nlohmann::json::parse(in);
  config["wechat"]["first_show_ad_time"] = 0;
  Write("Resources/NxConfig/configs.json", config.dump());
  MyGamemanager::isDirectOpenAdShowLog = true;  // the host platform's log stops at server init

  My_UI_Main* screen = OpenWithSdk();
  ASSERT_NE(screen, nullptr);
  ASSERT_FALSE(NxUtils::commonIsInit);
  if (launcherGone) rb::DestroyImmediate(screen->gameObject());
  for (int frame = 0; frame < 200 && !NxUtils::commonIsInit; ++frame) rb::World::Get().RunFrame(0.02f);
  MyGamemanager::isDirectOpenAdShowLog = false;

  ASSERT_TRUE(NxUtils::commonIsInit);
  EXPECT_EQ(Count("展示Banner广告 #location=1"), 1);
  EXPECT_EQ(Count("Wechat showBannerTimerTask id="), 1);
  EXPECT_EQ(Count("显示原生模版广告"), 2);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

INSTANTIATE_TEST_SUITE_P(Launcher, HostHomeAdvertsTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Gone" : "Showing"); });

}  // namespace
}  // namespace launcher_test
