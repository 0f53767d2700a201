/*
 * Empties the settings store only when the test switch is on and logs a StoreError here; another
 * kind of exception would still reach the launch.
 */
#include "frame/launch/clear_game_data.h"

#include "base/my_gamemanager.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "settings/setting_store/setting_mgr.h"

void ClearGameDataIfTestAsks() {
  if (!MyGamemanager::isTest_ClearGameData) return;
  try {
    SettingMgr::Instance()->RemoveAllSettings();
  } catch (const rb::prefs::StoreError& e) {
    rb::log::Error(rb::log::Cat("isTest_ClearGameData: the store cannot be cleared (", e.what(),
                                "); the game goes on with what it holds"));
  }
}
