// A frame or touch made without values (as the app loop makes a frame before the
// devices fill it) is empty whatever memory it was made in: a recording of the frame
// carries no steering axis, and every number in it reads back.
#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "platform/app/recording.h"
#include "platform/input/input.h"

namespace {

template <class T>
T* MadeInDirtyMemory(unsigned char* memory) {
  std::memset(memory, 0xFF, sizeof(T));  // 0xFFFFFFFF is a NaN as a float
  return new (memory) T;
}

TEST(InputFrame, ADefaultFrameAndTouchAreEmptyEvenInDirtyMemory) {
  alignas(rb::InputFrame) unsigned char frameMemory[sizeof(rb::InputFrame)];
  auto* frame = MadeInDirtyMemory<rb::InputFrame>(frameMemory);
  EXPECT_EQ(frame->mousePosition, rb::Vec2(0));
  EXPECT_EQ(frame->stick, rb::Vec2(0));
  EXPECT_EQ(frame->pilot, rb::Steering{});
  const nlohmann::json recorded = rb::InputFrameToJson(*frame);
  EXPECT_FALSE(recorded.contains("a") || recorded.contains("s") || recorded.contains("f")) << recorded.dump();
  EXPECT_EQ(rb::InputFrameToJson(rb::InputFrameFromJson(recorded)), recorded);
  frame->~InputFrame();

  alignas(rb::Touch) unsigned char touchMemory[sizeof(rb::Touch)];
  auto* touch = MadeInDirtyMemory<rb::Touch>(touchMemory);
  EXPECT_EQ(touch->position, rb::Vec2(0));
  EXPECT_EQ(touch->deltaPosition, rb::Vec2(0));
}

}  // namespace
