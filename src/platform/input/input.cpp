/*
 * Answers input queries from two consecutive frames. Publish shifts the current frame into the
 * previous one, and the Down and Up queries compare the two, so an edge lasts until the next
 * Publish.
 */
#include "platform/input/input.h"

namespace rb {
namespace {
// The pointer that drives the drag axes: the first touch, else the mouse.
Vec2 PointerDelta(const InputFrame& now, const InputFrame& before) {
  if (!now.touches.empty()) {
    // A touch that has just begun has no earlier position to move from, so it gives no movement.
    return now.touches.front().phase == TouchPhase::Began ? Vec2(0) : now.touches.front().deltaPosition;
  }
  return now.mousePosition - before.mousePosition;
}
}  // namespace

float Input::GetAxis(const std::string& name) {
  // Both axes scale by the width: on a 540-pixel-wide screen the factor is 2, so a 10-pixel drag
  // gives 10 x 2 x 0.1 = 2.
  float scale = screen_.x > 0 ? 1080.0f / screen_.x : 1.0f;
  if (name == "Mouse X") return PointerDelta(current_, previous_).x * scale * 0.1f;
  if (name == "Mouse Y") return PointerDelta(current_, previous_).y * scale * 0.1f;
  if (name == "Horizontal") return current_.axisOverride.x;
  if (name == "Vertical") return current_.axisOverride.y;
  return 0;
}

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && current_.mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) {
  return b >= 0 && b < 3 && current_.mouseHeld[b] && !previous_.mouseHeld[b];
}
bool Input::GetMouseButtonUp(int b) {
  return b >= 0 && b < 3 && !current_.mouseHeld[b] && previous_.mouseHeld[b];
}
bool Input::GetKey(const std::string& k) { return current_.keysHeld.count(k) > 0; }
bool Input::GetKeyDown(const std::string& k) {
  return current_.keysHeld.count(k) > 0 && previous_.keysHeld.count(k) == 0;
}
bool Input::GetKeyUp(const std::string& k) {
  return current_.keysHeld.count(k) == 0 && previous_.keysHeld.count(k) > 0;
}

void Input::Publish(const InputFrame& frame) {
  // Must come before the overwrite below, or no press or release would show.
  previous_ = current_;
  current_ = frame;
  if (!multiTouch_ && current_.touches.size() > 1) current_.touches.resize(1);
}

void Input::Reset() {
  current_ = previous_ = InputFrame{};
  multiTouch_ = true;
}

}  // namespace rb
