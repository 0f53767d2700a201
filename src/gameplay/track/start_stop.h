// The start-stop trigger, the "StartStop" child of each start gate (armed at run start
// on the current gate, disarmed on the finish gate). When the player ball enters it
// notes the ball's angular speed limit in playerSpeed and lets it decay tenfold every
// physics step while the ball stays inside, logging each step. The value is only
// bookkeeping: the gate does not slow the ball.
#pragma once

#include "platform/scene/component.h"

class StartStop : public rb::Behaviour {
  RB_COMPONENT(StartStop)

 public:
  static constexpr float kDecay = 0.1f;

  bool isEndCollide = false;  // the ball is inside
  float playerSpeed = 0;

 protected:
  void OnTriggerEnter(const rb::Collision& other) override;
  void OnTriggerStay(const rb::Collision& other) override;
  void OnTriggerExit(const rb::Collision& other) override;
};

// Tessel's, the same piece.
class StartStop_Tessel final : public StartStop {
  RB_COMPONENT(StartStop_Tessel)
};
