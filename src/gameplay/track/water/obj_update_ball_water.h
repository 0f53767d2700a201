// The ball-size pickup. At run start the level root calls updateBall(): the pickup
// shows the model of its size one unit up (`ballType` 0 normal: the selected ball, 1
// small, 2 big), spinning at `speed` degrees a second. The player ball takes it once:
// "unlock", the model and the pickup's effect hide, and the ball's controller changes
// the ball to that size here. A pickup of another type shows nothing and changes
// nothing, but is taken all the same. Before updateBall() it cannot be taken.
#pragma once

#include <string>

#include "platform/scene/component.h"

class BallSizeChange;

class Obj_UpdateBall_Water final : public rb::Behaviour {
  RB_COMPONENT(Obj_UpdateBall_Water)

 public:
  // Under the mode's resource folder: "VozedOvud/Balls/" + name + "_Water".
  static constexpr const char* kModelFolder = "Balls/";
  static constexpr const char* kModelSuffix = "_Water";
  static constexpr const char* kEffect = "Effect_ResetBall";

  int ballType = 0;
  float speed = 0;
  bool _isEat = false;
  rb::Ref<rb::GameObject> _ball;
  rb::Ref<rb::Behaviour> _ballController;  // the taker's BallSizeChange
  rb::Ref<rb::GameObject> _effect;

  void Fields(rb::FieldVisitor& v) override;
  void updateBall();
  // The model's name for `ballType`; empty for an unknown type.
  std::string ModelName() const;
  // The size text handed to the ball controller; nullptr for an unknown type.
  const char* SizeName() const;

 protected:
  void Update() override;
  void OnTriggerEnter(const rb::Collision& other) override;

 private:
  bool armed_ = false;
};
