#include "gameplay/ball/steer_input.h"

#include "platform/input/input.h"

SteerInput ReadSteerInput(bool mouseWay) {
  SteerInput in;
  in.x = rb::Input::GetAxis("Mouse X");
  in.y = rb::Input::GetAxis("Mouse Y");
  in.active = mouseWay ? rb::Input::GetMouseButton(0)
                       : rb::Input::touchCount() > 0 && rb::Input::GetTouch(0).phase == rb::TouchPhase::Moved;
  return in;
}
