/*
 * Keeps a decaying copy of the ball's angular speed limit while the ball is inside the trigger;
 * the body itself is only read.
 */
#include "gameplay/track/start_stop.h"

#include "gameplay/track/player_contact.h"
#include "platform/core/log.h"
#include "platform/scene/registry.h"
#include "base/debugger.h"

RB_REGISTER_COMPONENT(StartStop);
RB_REGISTER_COMPONENT(StartStop_Tessel);

void StartStop::OnTriggerEnter(const rb::Collision& other) {
  if (!IsPlayer(other)) return;
  Debugger::Log("碰到起点，速度衰减");
  isEndCollide = true;
  const rb::Rigidbody* ball = BodyOf(other);
  // Without a body the value is 0, and the decay leaves it there.
  playerSpeed = ball ? ball->maxAngularVelocity() : 0;
}

void StartStop::OnTriggerStay(const rb::Collision& other) {
  if (!IsPlayer(other)) return;
  // A limit of 50 reads 5, 0.5, then 0.05.
  playerSpeed *= kDecay;
  Debugger::Log(rb::log::Cat("衰减中----", playerSpeed));
}

void StartStop::OnTriggerExit(const rb::Collision& other) {
  if (IsPlayer(other)) isEndCollide = false;
}
