// SDL's device events turned into the frame's InputFrame: mouse and first touch in
// pixels from the bottom-left, keys by lower-case name ("space", "left", "a", "f11"),
// a game controller's left stick and its Start button (the key "pad start"), and the
// window losing the focus.
//
// A button or key pressed and released between two frames still counts as held for
// one frame, so a quick tap is never lost.
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <optional>
#include <set>
#include <string>

#include "platform/input/input.h"

namespace rb::render {

class SdlInput {
 public:
  SdlInput() = default;
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void Handle(const SDL_Event& event, Vec2 windowSize);
  // Writes this frame's state and starts the next frame.
  void Fill(InputFrame& frame);

  // Lower-case SDL key name; empty for keys without one.
  static std::string KeyName(SDL_Keycode key);

 private:
  struct Finger {
    SDL_FingerID id = 0;
    Vec2 position, reported;
    bool began = true, ended = false;
  };
  Vec2 Stick() const;

  std::set<std::string> held_, pressed_, tapped_;
  std::array<bool, 3> mouseHeld_{}, mousePressed_{}, mouseTapped_{};
  Vec2 mouse_{0};
  std::optional<Finger> finger_;
  SDL_GameController* pad_ = nullptr;
  bool focusLost_ = false;
};

}  // namespace rb::render
