#include "gameplay/track/hammer.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(Hammer);

void Hammer::Fields(rb::FieldVisitor& v) {
  v.Field("isCircle", isCircle);
  v.Field("Speed", Speed);
  v.Field("MaxRota", MaxRota);
  v.Field("startRotaNum", startRotaNum);
  v.Field("left", left);
  v.Field("curRota", curRota);
}

void Hammer::Awake() {
  if (transform().childCount() > 0) body = transform().GetChild(0);
}

void Hammer::Update() {
  if (!body) return;
  const float dt = rb::Time::deltaTime();
  if (isCircle) {
    body->Rotate(rb::Vec3(0, Speed * kSpinFactor * dt, 0));
    return;
  }
  const float goal = left ? startRotaNum - MaxRota : startRotaNum + MaxRota;
  // The read-back yaw lies in [0, 360); it is taken on the turn nearest the swing's
  // centre, so a swing across 0 degrees eases like any other.
  float yaw = startRotaNum + rb::math::DeltaAngle(startRotaNum, body->localEulerAngles().y);
  yaw = rb::math::Lerp(yaw, goal, std::min(1.0f, Speed * dt));
  body->setLocalEulerAngles(rb::Vec3(curRota.x, yaw, curRota.z));
  if (left ? yaw <= goal + kTurnMargin : yaw >= goal - kTurnMargin) left = !left;
}
