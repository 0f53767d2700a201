#include "gameplay/level_root/water_death.h"

#include "gameplay/level_root/effect_instance.h"
#include "gameplay/level_root/game_root_ctrl_water.h"
#include "gameplay/level_root/mode_services.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"

using rb::Vec3;

namespace {

// The pieces fly this far from the ball's centre.
constexpr float kPieceSpread = 0.6f;

void Show(rb::GameObject* follow, const char* child, bool on) {
  if (rb::Transform* node = follow ? follow->transform().Find(child) : nullptr) node->gameObject()->SetActive(on);
}

}  // namespace

Vec3 SharkAttackTarget(const Vec3& shark, const Vec3& ball) {
  Vec3 away = shark - ball;
  away.y = 0;
  // Both in world space; the body rises just under the ball, its centre a body's half
  // back on its own side, so the head takes the ball and the fin and back break the surface.
  return ball - Vec3(0, kSharkBiteDepth, 0) + rb::math::SafeNormalize(away) * kSharkBiteReach;
}

void WaterDeath::Drown(GameRootCtrl_Water& root) {
  using M = VozedOvudMode;
  ModeServices<M>::PlaySound(M::SoundNames::inwater);
  rb::GameObject* follow = root._followBall.get();
  if (rb::Transform* shark = root.SharkBody(); shark && follow) {
    const Vec3 target = SharkAttackTarget(shark->position(), follow->transform().position());
    root.SetSharkAttacking(true);
    shark->LookAt(target);
    rb::tween::Move(*shark, target, kSharkAttackSeconds);
  }
  if (root._playerBall) PlayEffectAt(root.Effect_Spray.get(), root._playerBall->position());
  if (!follow) return root.RespawnOrLose();
  GameRootCtrl_Water* self = &root;
  rb::tween::LocalMoveY(follow->transform(), follow->transform().localPosition().y - kSinkDepth, kSinkSeconds)
      .OnUpdate([self] {
        rb::Transform* camera = self->CameraRoot.get();
        if (!camera) return;
        Vec3 local = camera->localPosition();
        local.y = rb::math::Lerp(local.y, local.y - 1, rb::Time::deltaTime());
        camera->setLocalPosition(local);
      })
      .OnComplete([self] { self->RespawnOrLose(); });
}

void WaterDeath::Break(GameRootCtrl_Water& root) {
  using M = VozedOvudMode;
  ModeServices<M>::PlaySound(M::SoundNames::dieCollision);
  rb::GameObject* follow = root._followBall.get();
  Show(follow, "Ball", false);
  Show(follow, "_bodyRoot", true);
  if (rb::Transform* pieces = follow ? follow->transform().Find("_bodyRoot") : nullptr) {
    for (const auto& child : pieces->children()) {
      rb::Transform& piece = child->transform();
      // Each piece's shard sits off its centre: it flies off that way.
      const Vec3 out = piece.childCount() > 0 ? rb::math::SafeNormalize(piece.GetChild(0)->localPosition()) : Vec3(0);
      rb::tween::LocalMove(piece, out * kPieceSpread - Vec3(0, 0.3f, 0), kPullBackSeconds);
    }
  }
  GameRootCtrl_Water* self = &root;
  if (!root.CameraRoot) return root.RespawnOrLose();
  rb::Transform& camera = *root.CameraRoot;
  rb::tween::Move(camera, camera.position() - camera.forward() * kPullBack, kPullBackSeconds)
      .OnComplete([self] { self->RespawnOrLose(); });
}
