// How the launcher enters a game mode: a step of the mode's own, the physics gravity
// (weaker in the PC play test), the mode switch, then the mode's scene. Gravity is
// global and stays set in the mode's scene. A mode whose scene is not in the content
// yet is not entered.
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

extern const ModeEntry kDidUdivEntry;
extern const ModeEntry kVozedOvudEntry;
extern const ModeEntry kTesselEntry;

// Returns whether the scene load was requested.
bool EnterMode(const ModeEntry& entry);
