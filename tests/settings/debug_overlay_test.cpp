// The console and the frame meter as the debug overlay shows them: fed from the frame's
// input, in front of the canvas, over every scene with the setting on.
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/settings.h"
#include "platform/debug_gui/debug_gui.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_fixture.h"
#include "settings/debug/debug_console.h"
#include "settings/debug/debug_mgr.h"
#include "settings/debug/show_fps.h"

namespace {

using rb::Vec2;

TEST(FrameMeter, CountsFramesOverHalfSecondsOfRealTime) {
  struct Case {
    const char* name;
    std::vector<double> frames;  // real time of each frame after a start at 0
    const char* shown;
  };
  const Case cases[] = {
      {"before the first half second", {0.1, 0.2, 0.3, 0.49}, "FPS:0.00"},
      {"a period ends at half a second", {0.25, 0.5}, "FPS:4.00"},
      {"two decimals", {}, "FPS:59.88"},
      {"the last period only", {0.5, 0.6, 1.6}, "FPS:1.82"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> frames = c.frames;
    if (frames.empty()) {  // 30 frames in 0.501 s
      for (int i = 1; i < 30; ++i) frames.push_back(i * 0.01);
      frames.push_back(0.501);
    }
    show_fps meter;
    meter.BeginPeriod(0);
    for (double t : frames) meter.CountFrame(t);
    EXPECT_EQ(meter.Text(), c.shown);
  }
}

TEST(ConsoleLines, KeepsTheNewestLinesFromAnyThread) {
  ConsoleLines lines;
  std::vector<std::thread> writers;
  for (int w = 0; w < 4; ++w) {
    writers.emplace_back([&lines, w] {
      for (int i = 0; i < 500; ++i) lines.push_back(std::to_string(w) + ":" + std::to_string(i));
    });
  }
  for (auto& t : writers) t.join();
  EXPECT_EQ(lines.size(), ConsoleLines::kMaxLines);
  for (int i = 0; i < 1005; ++i) lines.push_back(std::to_string(i));
  EXPECT_EQ(lines.size(), ConsoleLines::kMaxLines);
  EXPECT_EQ(lines.front(), "5");
}

class DebugOverlayTest : public rb::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    DebugMgr::DebugInfo = false;
    DebugMgr::errorInfoList.clear();
    // A button over the whole canvas, under the overlay.
    auto* below = Panel("Below", canvas, {0, 0}, {1080, 1920});
    below->AddComponent<rb::Button>()->onClick.AddListener([this] { ++canvasClicks; });
    rb::GameObject::Create("Console")->AddComponent<DebugMgr>();
    // A new window is laid out unseen in its first frame.
    Mouse({0, 0}, false);
    Mouse({0, 0}, false);
  }
  // A tap at a pixel of the screen, origin top-left as the overlay lays out, after a
  // frame of hovering (the overlay knows its widgets from the frame before).
  static void TapPixel(Vec2 topLeft) {
    const Vec2 canvas = rb::ui::ScreenToCanvas({topLeft.x, rb::Input::screenSize().y - 1 - topLeft.y});
    Mouse(canvas, false);
    Tap(canvas);
  }
  static constexpr Vec2 kShowError{40, 62};  // below 40 pixels of space in the corner
  int canvasClicks = 0;
};

TEST_F(DebugOverlayTest, AClickOnShowErrorTogglesTheWindowAndNotTheCanvas) {
  TapPixel(kShowError);
  EXPECT_TRUE(DebugMgr::DebugInfo);
  EXPECT_EQ(canvasClicks, 0);
  TapPixel(kShowError);
  EXPECT_FALSE(DebugMgr::DebugInfo);
  EXPECT_EQ(canvasClicks, 0);
  TapPixel({540, 1500});
  EXPECT_EQ(canvasClicks, 1) << "away from the widgets the canvas still takes the pointer";
}

TEST_F(DebugOverlayTest, F3TogglesTheWindow) {
  for (bool shown : {true, false}) {
    rb::InputFrame f;
    f.keysHeld.insert("f3");
    rb::Input::Publish(f);
    rb::World::Get().RunFrame(1.0f / 60);
    rb::Input::Publish({});
    rb::World::Get().RunFrame(1.0f / 60);
    EXPECT_EQ(DebugMgr::DebugInfo, shown);
  }
}

TEST_F(DebugOverlayTest, ChineseLinesGetTheirGlyphsByTheNextFrame) {
  // Not among the common Chinese characters the font starts with.
  const char32_t rare = U'卓';
  ASSERT_FALSE(rb::debug_gui::HasGlyph(rare));
  DebugMgr::DebugInfo = true;
  DebugMgr::Log("桌面编辑器：卓");
  Mouse({0, 0}, false);
  Mouse({0, 0}, false);
  EXPECT_TRUE(rb::debug_gui::HasGlyph(rare));
}

TEST_F(DebugOverlayTest, TheSettingPutsOneConsoleOnEveryScene) {
  auto loadScene = [](const std::string& name) {
    rb::Scene* scene = rb::World::Get().CreateScene(name);
    for (auto& f : rb::World::Get().stages.sceneLoaded) f(scene);
  };
  InstallDebugConsole();
  rb::settings::Set(kDebugConsoleSetting, "true");
  rb::World::Get().Reset();
  loadScene("first");
  loadScene("second");
  rb::settings::Set(kDebugConsoleSetting, "false");
  ASSERT_TRUE(DebugMgr::HasInstance());
  rb::GameObject* console = DebugMgr::Instance()->gameObject();
  EXPECT_EQ(console->scene(), rb::World::Get().persistentScene());
  EXPECT_NE(console->GetComponent<show_fps>(), nullptr);
}

}  // namespace
