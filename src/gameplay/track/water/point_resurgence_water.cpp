/*
 * Hands the level root a new spawn pose on the player's touch and ignores later touches.
 */
#include "gameplay/track/water/point_resurgence_water.h"

#include "gameplay/level_root/level_run.h"
#include "gameplay/track/player_contact.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(Point_Resurgence_Water);

void Point_Resurgence_Water::OnTriggerEnter(const rb::Collision& other) {
  if (_isEat || !IsPlayer(other)) return;
  auto* root = dynamic_cast<LevelRun*>(_gameRootCtrl.get());
  if (!root) return;
  // Set only once the root is found, so an earlier touch does not use it up.
  _isEat = true;
  root->setSpawnPose(transform().position() + rb::Vec3(0, kSpawnHeight, 0), transform().localEulerAngles());
}
