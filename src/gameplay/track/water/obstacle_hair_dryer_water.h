// A blower. Its fan ("shanYe") turns all the time. A lifting blower (`isGoUp`) blows
// all the time: a ball inside its trigger is pushed up by `speed` and cannot spin
// until it leaves. The others blow the ball away from them, horizontally, in bursts:
// `time_interval` seconds still, then `time_length` seconds blowing with the wind
// effect ("Effect_HairDryer") showing.
//
// On leaving, the ball gets back only the rotation freedom the blower took: freeze
// flags it had before, or that something else set meanwhile, stay as they are.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {
class Rigidbody;
class Transform;
}  // namespace rb

class Obstacle_HairDryer_Water final : public rb::Behaviour {
  RB_COMPONENT(Obstacle_HairDryer_Water)

 public:
  static constexpr float kFanStep = 10;  // degrees a frame

  float speed = 0;  // the force
  bool isGoUp = false;
  float time_interval = 0;  // seconds still between bursts
  float time_length = 0;    // seconds a burst lasts
  float time_interval_cur = 0;
  float time_length_cur = 0;
  bool isCD = true;  // cooling down: not blowing
  rb::Ref<rb::GameObject> _effect;
  rb::Ref<rb::Transform> _shanYe;
  rb::Ref<rb::Rigidbody> _rigidbody;  // the ball last inside

  void Fields(rb::FieldVisitor& v) override;
  bool Blowing() const { return isGoUp || !isCD; }

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(const rb::Collision& other) override;
  void OnTriggerStay(const rb::Collision& other) override;
  void OnTriggerExit(const rb::Collision& other) override;

 private:
  void ShowWind(bool on);
  int frozen_ = 0;  // the freeze flags this blower added to the ball
};
