// A seesaw: its board (the first child) tilts about its x axis, back and forth by
// MaxRota degrees around the angle it had at start, at Speed degrees a second.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {
class Transform;
}

class Obj_QiaoQiaoBan : public rb::Behaviour {
  RB_COMPONENT(Obj_QiaoQiaoBan)

 public:
  float Speed = 2;
  float MaxRota = 10;
  float startRotaNum = 0;  // the board's x angle at start
  bool left = true;
  rb::Ref<rb::Transform> body;
  rb::Vec3 curRota{0};  // the board's local Euler angles as last read back

  void Fields(rb::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;
};

// Tessel's, the same piece.
class Obj_QiaoQiaoBan_Tessel final : public Obj_QiaoQiaoBan {
  RB_COMPONENT(Obj_QiaoQiaoBan_Tessel)
};
