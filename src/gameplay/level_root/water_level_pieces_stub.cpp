/*
 * Leaves every piece unarmed and any shark unmoved; only the flag changes.
 */
#include "gameplay/level_root/game_root_ctrl_water.h"
void GameRootCtrl_Water::ArmLevelPieces() {}
void GameRootCtrl_Water::SetSharkAttacking(bool on) { sharkAttacking_ = on; }
