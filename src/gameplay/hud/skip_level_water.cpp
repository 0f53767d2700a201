// The VozedOvud HUD's skip button and the level root it moves: the one place that
// names the root, so the HUD builds before the root's class is there.
#include "base/debugger.h"
#include "gameplay/hud/hud_traits.h"

void HudTraits<VozedOvudMode>::SkipLevel() {
  // Until GameRootCtrl_Water lands: GameRootCtrl_Water::SkipLevel().
  Debugger::LogWarning("btnSkipLevel: VozedOvud has no level root to skip yet");
}
