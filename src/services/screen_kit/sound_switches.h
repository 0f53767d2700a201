// The music, sound and vibration switches of the settings screen (and of VozedOvud's
// pause screen, which has the same three). A click flips the screen's copy of the
// flag and hands it here: music and sound reach the sound manager, and the flag goes
// into the record and the store at once, so a switch outlives the session.
#pragma once

#include <string>

#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "services/mode/mode_traits.h"
#include "services/screens/ui_ctrl.h"

enum class SoundSwitch { Music, Sound, Haptic };

// Stores `on` for `which` (true: music plays, sounds play, vibration allowed).
template <class M>
void ApplySwitch(SoundSwitch which, bool on);

// Says what the sound manager's channels now do, so runs can be checked from the log.
template <class M>
void LogSoundChannels(const std::string& screen);

// How a switch shows its state: DidUdiv and Tessel give the knob "state" the on or off
// sprite, VozedOvud the button itself its ON or OFF background. The knob sits right
// (x 70) when on, left (x -70) when off.
template <class M>
struct SwitchLook {
  static constexpr bool kSpritesTheKnob = true;
  static constexpr const char* kOn = "UI_Set/SwitchOn";
  static constexpr const char* kOff = "UI_Set/SwitchOff";
};
template <>
struct SwitchLook<VozedOvudMode> {
  static constexpr bool kSpritesTheKnob = false;
  static constexpr const char* kOn = "UI_Set/SwitchBg_ON";
  static constexpr const char* kOff = "UI_Set/SwitchBg_OFF";
};

// Draws the switch at view path `button` of `screen`.
template <class M>
void DrawSwitch(UI_ctrlT<M>& screen, const std::string& button, bool on) {
  constexpr float kKnobX = 70;
  using Look = SwitchLook<M>;
  rb::Transform* knob = &screen.View(button + "/state")->transform();
  rb::GameObject* sprited = Look::kSpritesTheKnob ? knob->gameObject() : screen.View(button);
  if (auto* image = sprited->template GetComponent<rb::Image>()) {
    image->sprite = screen.updateSprite(std::string(M::kImageFolder) + (on ? Look::kOn : Look::kOff));
  }
  knob->setLocalPosition(rb::Vec3(on ? kKnobX : -kKnobX, 0, knob->localPosition().z));
}
