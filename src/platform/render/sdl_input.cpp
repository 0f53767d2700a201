/*
 * Gathers SDL events between frames and hands them over as one input state. Handle updates what is
 * down now and notes what went down since the last Fill; a release that finds such a note marks a
 * tap. Fill reports held and tapped input together, then drops the notes, so it should run once
 * per frame, after that frame's events. One finger and one controller are followed at a time.
 */
#include "platform/render/sdl_input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/core/sdl_library.h"

namespace rb::render {
namespace {

constexpr float kStickDeadZone = 0.2f;

// Mouse buttons in InputFrame order: left, right, middle.
int ButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Rescales what lies beyond the dead zone to start from 0, so there is no jump at its edge: a raw
// 16384 is about 0.5 and gives (0.5 - 0.2) / 0.8 = 0.375. The min is needed because SDL's lowest
// value, -32768, divides to slightly past -1.
float StickAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  float v = static_cast<float>(sdl::Lib().GameControllerGetAxis(pad, axis)) / 32767.0f;
  float magnitude = std::abs(v);
  if (magnitude < kStickDeadZone) return 0;
  return std::copysign(std::min(1.0f, (magnitude - kStickDeadZone) / (1 - kStickDeadZone)), v);
}

}  // namespace

SdlInput::~SdlInput() {
  if (pad_) sdl::Lib().GameControllerClose(pad_);
}

std::string SdlInput::KeyName(SDL_Keycode key) {
  std::string name = sdl::Lib().GetKeyName(key);
  for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

void SdlInput::Handle(const SDL_Event& e, Vec2 windowSize) {
  switch (e.type) {
    case SDL_KEYDOWN:
      // Auto-repeat would note a long-held key as newly pressed, and its release would then count
      // as a tap.
      if (!e.key.repeat) {
        if (std::string name = KeyName(e.key.keysym.sym); !name.empty()) {
          held_.insert(name);
          pressed_.insert(name);
        }
      }
      break;
    case SDL_KEYUP: {
      std::string name = KeyName(e.key.keysym.sym);
      held_.erase(name);
      if (pressed_.count(name)) tapped_.insert(name);
      break;
    }
    case SDL_MOUSEMOTION:
      // SDL counts y from the top: in a window 720 high, row 0 becomes 719 and row 719 becomes 0.
      mouse_ = {static_cast<float>(e.motion.x), windowSize.y - 1 - static_cast<float>(e.motion.y)};
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      mouse_ = {static_cast<float>(e.button.x), windowSize.y - 1 - static_cast<float>(e.button.y)};
      int b = ButtonIndex(e.button.button);
      if (b < 0) break;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      mouseHeld_[b] = down;
      if (down) mousePressed_[b] = true;
      else if (mousePressed_[b]) mouseTapped_[b] = true;
      break;
    }
    case SDL_FINGERDOWN:
      // Further fingers are ignored until Fill has reported the end of this one.
      if (!finger_) {
        Vec2 p{e.tfinger.x * windowSize.x, (1 - e.tfinger.y) * windowSize.y};
        finger_ = Finger{e.tfinger.fingerId, p, p};
      }
      break;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (finger_ && finger_->id == e.tfinger.fingerId) {
        finger_->position = {e.tfinger.x * windowSize.x, (1 - e.tfinger.y) * windowSize.y};
        if (e.type == SDL_FINGERUP) finger_->ended = true;
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // Start pauses like Escape, so it goes among the keys.
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_START) {
        if (e.type == SDL_CONTROLLERBUTTONDOWN) {
          held_.insert(kPadStartKey);
          pressed_.insert(kPadStartKey);
        } else {
          held_.erase(kPadStartKey);
          if (pressed_.count(kPadStartKey)) tapped_.insert(kPadStartKey);
        }
      }
      break;
    case SDL_CONTROLLERDEVICEADDED:
      if (!pad_) pad_ = sdl::Lib().GameControllerOpen(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // SDL gives a device index when a controller is added but an instance id when one is
      // removed, so the open pad's id has to be looked up to compare.
      if (pad_ && sdl::Lib().JoystickInstanceID(sdl::Lib().GameControllerGetJoystick(pad_)) == e.cdevice.which) {
        sdl::Lib().GameControllerClose(pad_);
        pad_ = nullptr;
      }
      break;
    case SDL_WINDOWEVENT:
      // Keys released while another window had the focus never report their release.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        held_.clear();
        focusLost_ = true;
      }
      break;
    default: break;
  }
}

Vec2 SdlInput::Stick() const {
  if (!pad_) return Vec2(0);
  // SDL's stick y grows downwards.
  return {StickAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX), -StickAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY)};
}

void SdlInput::Fill(InputFrame& frame) {
  frame.mousePosition = mouse_;
  for (int b = 0; b < 3; ++b) frame.mouseHeld[b] = mouseHeld_[b] || mouseTapped_[b];
  frame.keysHeld = held_;
  frame.keysHeld.insert(tapped_.begin(), tapped_.end());
  frame.stick = Stick();
  frame.focusLost = std::exchange(focusLost_, false);
  frame.touches.clear();
  if (finger_) {
    Touch t;
    t.fingerId = 0;
    t.position = finger_->position;
    // Measured from the last reported position, so several motions within one frame add up to a
    // single delta.
    t.deltaPosition = finger_->began ? Vec2(0) : finger_->position - finger_->reported;
    // Began is tested before Ended, so a quick touch shows both phases, one per frame.
    t.phase = finger_->began ? TouchPhase::Began
              : finger_->ended ? TouchPhase::Ended
              : t.deltaPosition == Vec2(0) ? TouchPhase::Stationary
                                           : TouchPhase::Moved;
    frame.touches.push_back(t);
    // A finger lifted in the frame it came down in reports its end next frame.
    if (t.phase == TouchPhase::Ended) finger_.reset();
    else {
      finger_->began = false;
      finger_->reported = finger_->position;
    }
  }
  // Keys still down stay in held_; only the notes for this frame go.
  pressed_.clear();
  tapped_.clear();
  mousePressed_ = {};
  mouseTapped_ = {};
}

}  // namespace rb::render
