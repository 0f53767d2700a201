#include "gameplay/track/obj_qiaoqiaoban.h"

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(Obj_QiaoQiaoBan);
RB_REGISTER_COMPONENT(Obj_QiaoQiaoBan_Tessel);

void Obj_QiaoQiaoBan::Fields(rb::FieldVisitor& v) {
  v.Field("Speed", Speed);
  v.Field("MaxRota", MaxRota);
  v.Field("left", left);
}

void Obj_QiaoQiaoBan::Start() {
  if (transform().childCount() == 0) return;
  body = transform().GetChild(0);
  startRotaNum = body->localEulerAngles().x;
}

void Obj_QiaoQiaoBan::Update() {
  if (!body) return;
  body->Rotate(rb::Vec3((left ? -Speed : Speed) * rb::Time::deltaTime(), 0, 0));
  curRota = body->localEulerAngles();
  // The read-back angle lies in [0, 360): the tilt is measured from the start angle
  // the short way round, so a board that starts level (0 degrees) reaches both ends.
  const float tilt = rb::math::DeltaAngle(startRotaNum, curRota.x);
  if (left ? tilt <= -MaxRota : tilt >= MaxRota) left = !left;
}
