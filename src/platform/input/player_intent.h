// The player's intent of one frame, whatever device gave it: the steering in the units
// of the drag axes ("Mouse X" / "Mouse Y": pointer pixels scaled to a 1080-pixel-wide
// screen, times 0.1) and whether the run should pause. Mouse drags, the first touch,
// the arrow keys and WASD, a game controller's left stick and the autopilot all write
// it; the ball reads nothing else.
#pragma once

#include "platform/core/math.h"

namespace rb {

struct InputFrame;

// Steering of one frame. The ball reads a drag one of two ways: the mouse way steers
// in every frame the button is held (a still pointer too), the touch way only in frames
// the finger moved; `held` and `moved` are those two gates.
struct Steering {
  Vec2 drag{0};
  bool held = false;
  bool moved = false;
  bool operator==(const Steering&) const = default;
};

struct PlayerIntent {
  Steering steer;
  // Escape or the pad's Start went down, or the window lost the focus.
  bool pause = false;
};

// Drag units a second that a held key, or the stick pushed all the way, steers by.
inline constexpr float kKeySteerRate = 30;
// The pad's Start button, among the frame's held keys.
inline constexpr const char* kPadStartKey = "pad start";

struct IntentContext {
  Vec2 screen{540, 960};  // pixels
  float dt = 1.0f / 60;   // unscaled seconds of the frame
  // Off for recordings made before keys and the pad steered or paused.
  bool keysAndPad = true;
};

// The drag axes: the first touch's movement (none in the frame it began), else the mouse's.
Vec2 DragAxes(const InputFrame& now, const InputFrame& before, Vec2 screen);
PlayerIntent ReadIntent(const InputFrame& now, const InputFrame& before, const IntentContext& context);

}  // namespace rb
