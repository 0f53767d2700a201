// Every device writes the same steering, in drag units: one table of device states and
// the intent each gives (a 540-pixel-wide screen: a pixel is 0.2 drag units).
#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace rb {
namespace {

// One row of a table: two consecutive frames, the context they are read in and the intent expected
// from them. Rows that leave out pause expect none.
struct Case {
  const char* what;
  InputFrame before, now;
  IntentContext context;
  Steering steer;
  bool pause = false;
};

InputFrame Mouse(Vec2 at, bool held) {
  InputFrame f;
  f.mousePosition = at;
  f.mouseHeld[0] = held;
  return f;
}
// The position is the same in every row, so only the delta and the phase can make a difference.
InputFrame Finger(TouchPhase phase, Vec2 delta) {
  InputFrame f;
  f.touches.push_back({0, Vec2(100), delta, phase});
  return f;
}
InputFrame Keys(std::set<std::string> keys) {
  InputFrame f;
  f.keysHeld = std::move(keys);
  return f;
}
InputFrame Stick(Vec2 stick, std::set<std::string> keys = {}) {
  InputFrame f = Keys(std::move(keys));
  f.stick = stick;
  return f;
}
InputFrame Pilot(Steering hand, InputFrame f = {}) {
  f.pilot = hand;
  return f;
}
InputFrame FocusLost() {
  InputFrame f;
  f.focusLost = true;
  return f;
}

// Screen size, seconds per frame, and whether keys and the pad count; the last is false for an old
// recording.
const IntentContext k60{{540, 960}, 1.0f / 60, true};
const IntentContext k30{{540, 960}, 1.0f / 30, true};
const IntentContext kOldRecording{{540, 960}, 1.0f / 60, false};
// Keys steer at a rate per second, so one frame at 60 a second gives a sixtieth of it.
const float kKey60 = kKeySteerRate / 60;

// Mouse and finger steer by distance: 10 pixels on a 540-wide screen are 2 units, on a 1080-wide
// one 1 unit. Keys and stick steer by time, so a frame twice as long gives twice the drag. Key and
// stick add up to at most full deflection: 1 and 1 to the right still give one kKey60. The
// autopilot's drag is added to the mouse's, 1 + 2 = 3, and counts in an old recording too.
TEST(PlayerIntent, EveryDeviceSteersInDragUnits) {
  const Case cases[] = {
      {"nothing", {}, {}, k60, {}},
      {"mouse drag", Mouse({100, 100}, true), Mouse({110, 95}, true), k60, {{2, -1}, true, false}},
      {"mouse held still", Mouse({100, 100}, true), Mouse({100, 100}, true), k60, {{0, 0}, true, false}},
      {"mouse moved, button up", Mouse({100, 100}, false), Mouse({110, 100}, false), k60, {{2, 0}, false, false}},
      {"mouse at 1080 wide", Mouse({100, 100}, true), Mouse({110, 100}, true), {{1080, 1920}, 1.0f / 60, true},
       {{1, 0}, true, false}},
      {"finger down", {}, Finger(TouchPhase::Began, {30, 30}), k60, {}},
      {"finger moved", {}, Finger(TouchPhase::Moved, {5, 10}), k60, {{1, 2}, false, true}},
      {"finger still", {}, Finger(TouchPhase::Stationary, {0, 0}), k60, {}},
      {"up arrow", {}, Keys({"up"}), k60, {{0, kKey60}, true, true}},
      {"W, half the frame rate", {}, Keys({"w"}), k30, {{0, 2 * kKey60}, true, true}},
      {"left arrow and A count once", {}, Keys({"left", "a"}), k60, {{-kKey60, 0}, true, true}},
      {"S and D", {}, Keys({"s", "d"}), k60, {{kKey60, -kKey60}, true, true}},
      {"left and right cancel", {}, Keys({"left", "right"}), k60, {}},
      {"other keys", {}, Keys({"space", "x"}), k60, {}},
      {"stick half right", {}, Stick({0.5f, 0}), k60, {{kKey60 / 2, 0}, true, true}},
      {"stick and key, at most full", {}, Stick({1, 0.25f}, {"right"}), k60, {{kKey60, kKey60 / 4}, true, true}},
      {"keys and stick in an old recording", {}, Stick({1, 0}, {"up"}), kOldRecording, {}},
      {"autopilot down", {}, Pilot({{0, 0}, true, false}), k60, {{0, 0}, true, false}},
      {"autopilot dragging with the mouse", Mouse({100, 100}, false), Pilot({{1, 3}, true, true}, Mouse({110, 100}, false)),
       kOldRecording, {{3, 3}, true, true}},
  };
  for (const Case& c : cases) {
    // The current frame goes first, the one before it second; swapped, every mouse drag would
    // change its sign.
    const PlayerIntent intent = ReadIntent(c.now, c.before, c.context);
    // Drags are products of floats and get a small tolerance; the two flags must match exactly.
    EXPECT_NEAR(intent.steer.drag.x, c.steer.drag.x, 1e-5f) << c.what;
    EXPECT_NEAR(intent.steer.drag.y, c.steer.drag.y, 1e-5f) << c.what;
    EXPECT_EQ(intent.steer.held, c.steer.held) << c.what;
    EXPECT_EQ(intent.steer.moved, c.steer.moved) << c.what;
    EXPECT_FALSE(intent.pause) << c.what;
  }
}

// Escape pauses in the frame it goes down and not while it stays held, which is why the earlier
// frame matters. An old recording ignores it, as it does the steering keys.
TEST(PlayerIntent, EscapeStartAndALostFocusPause) {
  const Case cases[] = {
      {"escape goes down", {}, Keys({"escape"}), k60, {}, true},
      {"escape still held", Keys({"escape"}), Keys({"escape"}), k60, {}, false},
      {"the pad's Start", {}, Keys({kPadStartKey}), k60, {}, true},
      {"the window lost the focus", {}, FocusLost(), k60, {}, true},
      {"escape in an old recording", {}, Keys({"escape"}), kOldRecording, {}, false},
      {"space", {}, Keys({"space"}), k60, {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadIntent(c.now, c.before, c.context).pause, c.pause) << c.what;
}

// Input is static state shared by the whole process, so the test resets it before and after.
TEST(PlayerIntent, PublishingAFrameMakesItsIntent) {
  Input::Reset();
  Input::SetScreenSize({540, 960});
  // Publish works out the intent on the spot, so screen size and frame time have to be set before
  // it.
  Input::SetFrameTime(1.0f / 30);
  // After the reset the earlier frame holds no keys, so escape counts as just pressed.
  Input::Publish(Keys({"up", "escape"}));
  EXPECT_NEAR(Input::intent().steer.drag.y, kKeySteerRate / 30, 1e-5f);
  EXPECT_TRUE(Input::intent().pause);
  // Takes effect with the next published frame, in which the up key then steers nothing.
  Input::SetKeysAndPadIntent(false);
  Input::Publish(Keys({"up"}));
  EXPECT_EQ(Input::intent().steer, Steering{});
  Input::Reset();
}

}  // namespace
}  // namespace rb
