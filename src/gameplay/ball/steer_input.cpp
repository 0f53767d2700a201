/*
 * Copies the current steering intent's drag unscaled and picks its held or moved flag as active.
 */
#include "gameplay/ball/steer_input.h"

#include "platform/input/input.h"

SteerInput ReadSteerInput(bool mouseWay) {
  const rb::Steering& steer = rb::Input::intent().steer;
  SteerInput in;
  in.x = steer.drag.x;
  in.y = steer.drag.y;
  in.active = mouseWay ? steer.held : steer.moved;
  return in;
}
