// The debug overlay on the real renderer: its windows are kept in a layer while they
// stay the same, so every change must reach the pictures of the frames after it.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/debug_gui/debug_gui.h"
#include "render_fixture.h"

namespace rb::render_test {
namespace {

class DebugGuiPixelsTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped()) return;
    pass_ = debug_gui::AddPass([this] {
      if (debug_gui::BeginWindow(1, "Lines", window_)) {
        debug_gui::BeginScrollView({280, 300}, scroll_);
        debug_gui::Lines(lines_.size(), [this](std::size_t i) -> std::string_view { return lines_[i]; });
        debug_gui::EndScrollView();
      }
      debug_gui::EndWindow();
      debug_gui::Label({0, kHeight - 20.0f, 200, 20}, label_, 16, Color::White());
    });
    for (int i = 0; i < 3; ++i) Frame({0, 0}, false);  // laid out, glyphs in the font
  }
  void TearDown() override {
    debug_gui::RemovePass(pass_);
    Frame({0, 0}, false);  // no pass ran: the next test's pictures have no overlay
    RenderTest::TearDown();
  }
  // A frame with the mouse at a pixel, origin top-left as the overlay lays out.
  static void Frame(Vec2 topLeft, bool held) {
    InputFrame f;
    f.mousePosition = {topLeft.x, kHeight - 1 - topLeft.y};
    f.mouseHeld[0] = held;
    Input::Publish(f);
    World::Get().RunFrame(1.0f / 60);
  }
  std::vector<unsigned char> Picture() {
    Draw();
    return Display()->ReadPixels();
  }

  static int LargestDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
  }

  int pass_ = 0;
  debug_gui::Rect window_{20, 20, 300, 400};
  Vec2 scroll_;
  std::vector<std::string> lines_{"first line"};
  std::string label_ = "FPS:60.00";
};

TEST_F(DebugGuiPixelsTest, EveryChangeReachesTheNextPicture) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a line added", [this] { lines_.push_back("second line"); }},
      {"the label above the windows", [this] { label_ = "FPS:59.88"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame({0, 0}, false);
    const std::vector<unsigned char> before = Picture();
    EXPECT_EQ(Picture(), before) << "the same frame drawn again";
    c.change();
    Frame({0, 0}, false);
    const std::vector<unsigned char> direct = Picture();
    EXPECT_NE(direct, before) << "the frame of the change";
    Frame({0, 0}, false);
    const std::vector<unsigned char> layered = Picture();
    EXPECT_NE(layered, before) << "a frame after it";
    EXPECT_LE(LargestDifference(direct, layered), 1) << "the layer shows what drawing directly shows";
  }
}

TEST_F(DebugGuiPixelsTest, AMovedWindowLeavesNothingBehind) {
  Draw();
  ASSERT_GT(CountDiffering(20, kHeight - 70, 300, kHeight - 20, Rgb{}), 0) << "the window at its first place";
  // Dragged by its title bar, 300 pixels right and 500 down.
  for (Vec2 at : {Vec2(100, 30), Vec2(400, 530)}) Frame(at, true);
  Frame({400, 530}, false);
  for (int i = 0; i < 2; ++i) Frame({0, 0}, false);  // still: the windows come from their layer
  ASSERT_FLOAT_EQ(window_.x, 320);
  Draw();
  EXPECT_EQ(CountDiffering(20, kHeight - 70, 300, kHeight - 20, Rgb{}), 0) << "the frame's black where it was";
  EXPECT_GT(CountDiffering(330, kHeight - 900, 530, kHeight - 530, Rgb{}), 0) << "the window where it went";
}

}  // namespace
}  // namespace rb::render_test
