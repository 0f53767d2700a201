// A spring pad: the player ball entering its trigger is launched, its velocity
// changed at once by `addForce` (world space; the same change for a heavy and a light
// ball).
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "services/mode/mode_traits.h"

namespace rb {
class Rigidbody;
}

template <class M>
class SpringOf : public rb::Behaviour {
 public:
  rb::Vec3 addForce{0};
  rb::Ref<rb::Rigidbody> _rigidbody;  // the ball launched last

  void Fields(rb::FieldVisitor& v) override;

 protected:
  void OnTriggerEnter(const rb::Collision& other) override;
};

class Obj_Spring final : public SpringOf<DidUdivMode> {
  RB_COMPONENT(Obj_Spring)
};

class Obj_Spring_Tessel final : public SpringOf<TesselMode> {
  RB_COMPONENT(Obj_Spring_Tessel)
};

extern template class SpringOf<DidUdivMode>;
extern template class SpringOf<TesselMode>;
