/*
 * Defines the entries the launcher's mode buttons use and the one function that carries an entry
 * out. EnterMode checks the scene first, so a refused entry leaves gravity, the current mode and
 * the mode's own state untouched.
 */
#include "frame/launcher/mode_entry.h"

#include <string>

#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "services/common/common_tessel.h"
#include "services/mode/mode_traits.h"
#include "base/debugger.h"

// ModeEntryOf casts kMode to CurGameMode unchecked; this stops the build if the traits and the
// enum drift apart.
static_assert(static_cast<CurGameMode>(DidUdivMode::kMode) == CurGameMode::DidUdiv &&
              static_cast<CurGameMode>(VozedOvudMode::kMode) == CurGameMode::VozedOvud &&
              static_cast<CurGameMode>(TesselMode::kMode) == CurGameMode::Tessel);

const ModeEntry kDidUdivEntry = ModeEntryOf<DidUdivMode>();
const ModeEntry kVozedOvudEntry = ModeEntryOf<VozedOvudMode>();
// The Tessel main screen fades the level in on its first show after entering.
const ModeEntry kTesselEntry = ModeEntryOf<TesselMode>([] { Common_Tessel::Instance().isOneMain = false; });

bool EnterMode(const ModeEntry& entry) {
  if (!rb::SceneManager::Exists(entry.scene)) {
    Debugger::LogWarning(std::string("My_UI_Main: the scene \"") + entry.scene +
                         "\" does not exist yet; staying in the launcher");
    return false;
  }
  // Own step, gravity and mode are all set before the load is requested, so the new scene finds
  // them in place.
  if (entry.ownStep) entry.ownStep();
  rb::Physics::setGravity(MyGamemanager::isTest_PcPlayMode ? entry.pcPlayModeGravity : entry.gravity);
  MyGamemanager::curGameMode = entry.mode;
  rb::SceneManager::LoadScene(entry.scene);
  return true;
}
