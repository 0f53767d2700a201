// How the launcher enters a game mode: a step of the mode's own, the physics gravity
// (weaker in the PC play test), the mode switch, then the mode's scene. Gravity is
// global and stays set in the mode's scene. A mode whose scene is not in the content
// yet is not entered. Scene and gravity are the mode's traits.
#pragma once

#include "base/my_gamemanager.h"
#include "platform/core/math.h"

struct ModeEntry {
  CurGameMode mode;
  rb::Vec3 gravity;
  rb::Vec3 pcPlayModeGravity;
  const char* scene;
  // The mode's own step, run before anything else; nullptr: none.
  void (*ownStep)();
};

// The entry of mode M, from its traits.
template <class M>
ModeEntry ModeEntryOf(void (*ownStep)() = nullptr) {
  return {static_cast<CurGameMode>(M::kMode), rb::Vec3(0, M::kGravityY, 0), rb::Vec3(0, M::kPcTestGravityY, 0),
          M::kScene.data(), ownStep};
}

extern const ModeEntry kDidUdivEntry;
extern const ModeEntry kVozedOvudEntry;
extern const ModeEntry kTesselEntry;

// Returns whether the scene load was requested.
bool EnterMode(const ModeEntry& entry);
