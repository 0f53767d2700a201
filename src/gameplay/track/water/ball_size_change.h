// What the size pickup asks of the player ball's controller: change to the size named
// (`BallTypeName_Water`: "smallBall", "normalBall", "bigBall") at the pickup's
// position. VozedOvud's ball controller implements it beside its Behaviour base, so the
// pickup finds it on the ball with GetComponent<BallSizeChange>().
#pragma once

#include <string>

#include "platform/core/math.h"

class BallSizeChange {
 public:
  virtual ~BallSizeChange() = default;
  virtual void gameUpdateBall(const std::string& type, const rb::Vec3& pos) = 0;
};
