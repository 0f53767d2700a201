// The level root's hold on the VozedOvud track pieces it drives: the size pickups and
// checkpoints it arms at run start, and the shark it sends after a drowning ball.
#include "gameplay/level_root/game_root_ctrl_water.h"
#include "gameplay/track/water/obj_update_ball_water.h"
#include "gameplay/track/water/obstacle_shark_water.h"
#include "gameplay/track/water/point_resurgence_water.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

template <class Piece, class Arm>
void ForEachPiece(const rb::Transform& level, const char* folder, Arm arm) {
  const rb::Transform* pieces = level.Find(folder);
  if (!pieces) return;
  for (const auto& child : pieces->children()) {
    if (auto* piece = child->template GetComponent<Piece>()) arm(*piece);
  }
}

}  // namespace

void GameRootCtrl_Water::ArmLevelPieces() {
  if (!_curLevel) return;
  const rb::Transform& level = _curLevel->transform();
  ForEachPiece<Obj_UpdateBall_Water>(level, WaterLevel::kSizePickups, [](Obj_UpdateBall_Water& p) { p.updateBall(); });
  ForEachPiece<Point_Resurgence_Water>(level, WaterLevel::kCheckpoints,
                                       [this](Point_Resurgence_Water& p) { p._gameRootCtrl = this; });
}

void GameRootCtrl_Water::SetSharkAttacking(bool on) {
  sharkAttacking_ = on;
  rb::Transform* body = SharkBody();
  if (auto* shark = body ? body->gameObject()->GetComponent<Obstacle_Shark_Water>() : nullptr) {
    shark->mState = on ? Obstacle_Shark_Water::state::attack : Obstacle_Shark_Water::state::swim;
  }
}
