#include "platform/render/frame_target.h"
#include "render_fixture.h"

namespace rb::render_test {
namespace {

using FrameTargetTest = RenderTest;

// The window shows its last frame from this hook: exactly once, before the next frame
// draws into it, and not at all once it was shown some other way (the hook withdrawn).
TEST_F(FrameTargetTest, TheActionBeforeTheNextBindRunsOnceThere) {
  render::FrameTarget target;
  std::vector<std::string> calls;
  target.BeforeNextBind([&] { calls.push_back("first"); });
  EXPECT_TRUE(calls.empty());
  target.Bind(16, 16);
  target.Bind(16, 16);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});

  target.BeforeNextBind([&] { calls.push_back("withdrawn"); });
  target.BeforeNextBind(nullptr);
  target.BeforeNextBind([&] { calls.push_back("replaced"); });
  target.BeforeNextBind([&] { calls.push_back("second"); });
  target.Bind(16, 16);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace rb::render_test
