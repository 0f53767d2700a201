// The VozedOvud HUD's skip button and the level root it moves: the one place that
// names the root, so the HUD's traits need not include it.
#include "gameplay/hud/hud_traits.h"
#include "gameplay/level_root/game_root_ctrl_water.h"

void HudTraits<VozedOvudMode>::SkipLevel() { GameRootCtrl_Water::SkipLevel(); }
