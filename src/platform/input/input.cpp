/*
 * Holds the last two published frames and answers the button and key queries from them; "down" and
 * "up" are differences between the two. Publish must run once per frame, after the screen size and
 * frame time are set, because it works out the intent at once.
 */
#include "platform/input/input.h"

namespace rb {

float Input::GetAxis(const std::string& name) {
  if (name == "Mouse X") return DragAxes(current_, previous_, screen_).x;
  if (name == "Mouse Y") return DragAxes(current_, previous_, screen_).y;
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
  previous_ = current_;
  current_ = frame;
  // Trimmed before ReadIntent, so that queries, intent and the next frame's `previous_` all see
  // the same touches.
  if (!multiTouch_ && current_.touches.size() > 1) current_.touches.resize(1);
  intent_ = ReadIntent(current_, previous_, {screen_, frameTime_, keysAndPad_});
}

void Input::Reset() {
  // The screen size is not reset; it keeps the last value set.
  current_ = previous_ = InputFrame{};
  intent_ = {};
  multiTouch_ = true;
  frameTime_ = 1.0f / 60;
  keysAndPad_ = true;
}

}  // namespace rb
