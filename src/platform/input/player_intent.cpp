/*
 * Reduces one frame of device state to a steering and a pause flag. ReadIntent starts from the
 * pointer drag, adds keys and stick if the context allows them, then adds the autopilot; drags sum
 * up, while the gates and the pause flag are or-ed.
 */
#include "platform/input/player_intent.h"

#include "platform/input/input.h"

namespace rb {
namespace {

bool HeldAny(const InputFrame& f, const char* a, const char* b) {
  return f.keysHeld.count(a) > 0 || f.keysHeld.count(b) > 0;
}

bool WentDown(const InputFrame& now, const InputFrame& before, const char* key) {
  return now.keysHeld.count(key) > 0 && before.keysHeld.count(key) == 0;
}

// Arrows or WASD plus the stick, each axis within -1..1.
Vec2 KeyAndStickDirection(const InputFrame& f) {
  const Vec2 keys{static_cast<float>(HeldAny(f, "right", "d")) - static_cast<float>(HeldAny(f, "left", "a")),
                  static_cast<float>(HeldAny(f, "up", "w")) - static_cast<float>(HeldAny(f, "down", "s"))};
  // Opposite keys cancel out. "right" with the stick at 0.5 makes 1.5 and is cut to 1, so using
  // both devices steers no faster than one.
  return glm::clamp(keys + f.stick, Vec2(-1), Vec2(1));
}

}  // namespace

Vec2 DragAxes(const InputFrame& now, const InputFrame& before, Vec2 screen) {
  Vec2 pixels = now.mousePosition - before.mousePosition;
  if (!now.touches.empty()) {
    const Touch& first = now.touches.front();
    pixels = first.phase == TouchPhase::Began ? Vec2(0) : first.deltaPosition;
  }
  // On a screen 540 wide the scale is 2, so a 50-pixel drag gives 50 * 2 * 0.1 = 10 units. A width
  // of zero falls back to 1 and avoids the division.
  const float scale = screen.x > 0 ? 1080.0f / screen.x : 1.0f;
  return pixels * scale * 0.1f;
}

PlayerIntent ReadIntent(const InputFrame& now, const InputFrame& before, const IntentContext& context) {
  PlayerIntent intent;
  Steering& s = intent.steer;
  s.drag = DragAxes(now, before, context.screen);
  s.held = now.mouseHeld[0];
  s.moved = !now.touches.empty() && now.touches.front().phase == TouchPhase::Moved;
  if (context.keysAndPad) {
    if (const Vec2 direction = KeyAndStickDirection(now); direction != Vec2(0)) {
      // Scaled by time, so the rate does not hang on the frame rate: a held key adds 30 / 60 = 0.5
      // units in a frame of 1/60 s.
      s.drag += direction * (kKeySteerRate * context.dt);
      s.held = s.moved = true;
    }
    intent.pause = WentDown(now, before, "escape") || WentDown(now, before, kPadStartKey);
  }
  s.drag += now.pilot.drag;
  s.held = s.held || now.pilot.held;
  s.moved = s.moved || now.pilot.moved;
  intent.pause = intent.pause || now.focusLost;
  return intent;
}

}  // namespace rb
