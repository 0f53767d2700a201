/*
 * Spins the pickup's model and, on the player ball's first touch, moves the respawn pose, adds a
 * spare ball to the record, saves it and tells the listeners, in that order.
 */
#include "gameplay/track/reset_ball.h"

#include <algorithm>

#include "gameplay/track/pickup_services.h"
#include "gameplay/track/player_contact.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "services/event/event_mgr.h"
#include "services/event/event_names.h"
#include "services/save/saturating.h"

RB_REGISTER_COMPONENT(ResetBall);
RB_REGISTER_COMPONENT(ResetBall_Tessel);

template <class M, class Root>
void ResetBallOf<M, Root>::Fields(rb::FieldVisitor& v) {
  v.Field("speed", speed);
}

template <class M, class Root>
void ResetBallOf<M, Root>::Update() {
  if (_ball) _ball->transform().Rotate(rb::Vec3(0, speed * rb::Time::deltaTime(), 0));
}

template <class M, class Root>
void ResetBallOf<M, Root>::OnTriggerEnter(const rb::Collision& other) {
  if (isGet || !IsPlayer(other)) return;
  using P = PickupServices<M>;
  P::PlaySound(M::SoundNames::spawnPoint);
  // The component outlives its model, so this flag is what keeps a later touch from counting
  // again.
  isGet = true;
  if (_gameRootCtrl) {
    const rb::Transform* anchor = transform().parent();
    _gameRootCtrl->setSpawnPose(transform().position() + rb::Vec3(0, kSpawnHeight, 0),
                                anchor ? anchor->localEulerAngles() : transform().localEulerAngles());
  }
  auto& record = P::Record();
  record.BallNum = SaturatingAdd(record.BallNum, 1);
  P::ShowTip(PickupTip::getHp);
  // The cap comes after the tip, so a player already holding 5 still sees it: 5 becomes 6, then 5
  // again before the save.
  record.BallNum = std::min(record.BallNum, kMaxSpareBalls);
  P::Save();
  // Emitted last, so listeners that read the record find the capped count.
  EventMgr::Instance()->Emit(M::EventNames::updateResetBall);
  if (_ball) rb::Destroy(_ball.get());
}

template class ResetBallOf<DidUdivMode, GameRootCtrl>;
template class ResetBallOf<TesselMode, GameRootCtrl_Tessel>;
