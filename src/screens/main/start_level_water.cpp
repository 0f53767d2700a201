// The VozedOvud main screen starts a level through the mode's main-game procedure:
// the one place that names it, so the screen builds before the procedure is there.
#include "base/debugger.h"
#include "screens/main/main_traits.h"

void MainTraits<VozedOvudMode>::StartLevel() {
  // Until LaunchTraits<VozedOvudMode> lands:
  // ProcedureManager::Instance().ChangeProcedure<LaunchTraits<VozedOvudMode>::MainGame>().
  Debugger::LogWarning("UI_Main_Ctrl_Water: VozedOvud has no main-game procedure to start yet");
}
