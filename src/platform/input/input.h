// What the player does this frame: pointer, touches, keys and the drag axes.
// The frame loop samples one InputFrame per frame (from the devices, an automation
// script or a replay) and publishes it here; game code only reads.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/player_intent.h"

namespace rb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0};    // pixels, origin bottom-left
  Vec2 deltaPosition{0};  // pixels since the last frame
  TouchPhase phase = TouchPhase::Began;
};

// Raw device state of one frame, as recorded and replayed. Every member starts at
// zero: glm vectors do not, and a frame made empty must record (and replay) as empty.
struct InputFrame {
  Vec2 mousePosition{0};     // pixels, origin bottom-left
  std::array<bool, 3> mouseHeld{};  // left, right, middle
  std::vector<Touch> touches;       // the first touch only while multi-touch is off
  std::set<std::string> keysHeld;   // key names: "space", "left", "a", "escape", "pad start", ...
  Vec2 stick{0};                    // the game controller's left stick, -1..1 per axis
  Steering pilot;                   // the autopilot's hand
  bool focusLost = false;           // the window lost the focus since the last frame
  bool operator==(const InputFrame&) const = default;
};

class Input {
 public:
  // "Mouse X" / "Mouse Y": the primary pointer's movement this frame in pixels, scaled
  // to a 1080-pixel-wide screen and multiplied by 0.1.
  static float GetAxis(const std::string& name);
  // What the player means this frame, from every device (player_intent.h).
  static const PlayerIntent& intent() { return intent_; }
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition() { return current_.mousePosition; }
  static int touchCount() { return static_cast<int>(current_.touches.size()); }
  static const Touch& GetTouch(int index) { return current_.touches.at(index); }
  static bool GetKey(const std::string& key);
  static bool GetKeyDown(const std::string& key);
  static bool GetKeyUp(const std::string& key);
  static bool multiTouchEnabled() { return multiTouch_; }
  static void setMultiTouchEnabled(bool on) { multiTouch_ = on; }
  // Screen size in pixels (the window's, or the offscreen target's).
  static Vec2 screenSize() { return screen_; }

  // Frame loop only.
  static void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
  // Unscaled seconds of the frame about to be published (held keys steer by it).
  static void SetFrameTime(float dt) { frameTime_ = dt; }
  // Replays of recordings made before keys and the pad steered or paused turn it off.
  static void SetKeysAndPadIntent(bool on) { keysAndPad_ = on; }
  static void Publish(const InputFrame& frame);
  static const InputFrame& current() { return current_; }
  static void Reset();

 private:
  static inline InputFrame current_{}, previous_{};
  static inline PlayerIntent intent_{};
  static inline bool multiTouch_ = true;
  static inline Vec2 screen_{540, 960};
  static inline float frameTime_ = 1.0f / 60;
  static inline bool keysAndPad_ = true;
};

}  // namespace rb
