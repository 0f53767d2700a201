#include "frame/launcher/mode_entry.h"

#include <string>

#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "services/common/common_tessel.h"
#include "base/debugger.h"

const ModeEntry kDidUdivEntry{CurGameMode::DidUdiv, {0, -19.62f, 0}, {0, -9.81f, 0}, "sceneMain_Sky", nullptr};
const ModeEntry kVozedOvudEntry{CurGameMode::VozedOvud, {0, -9.81f, 0}, {0, -5, 0}, "sceneMain_Water", nullptr};
// The Tessel main screen fades the level in on its first show after entering.
const ModeEntry kTesselEntry{CurGameMode::Tessel, {0, -19.62f, 0}, {0, -9.81f, 0}, "sceneMain_Tessel",
                             [] { Common_Tessel::Instance().isOneMain = false; }};

bool EnterMode(const ModeEntry& entry) {
  if (!rb::SceneManager::Exists(entry.scene)) {
    Debugger::LogWarning(std::string("My_UI_Main: the scene \"") + entry.scene +
                         "\" does not exist yet; staying in the launcher");
    return false;
  }
  if (entry.ownStep) entry.ownStep();
  rb::Physics::setGravity(MyGamemanager::isTest_PcPlayMode ? entry.pcPlayModeGravity : entry.gravity);
  MyGamemanager::curGameMode = entry.mode;
  rb::SceneManager::LoadScene(entry.scene);
  return true;
}
