// What each VozedOvud ball size makes of the player ball: its mass, its sphere's radius
// and the model shown ("VozedOvud/Balls/" + model + "_Water"; the normal size shows
// the selected ball). A level starts, and restarts, with the normal ball.
#pragma once

#include <optional>
#include <string_view>

#include "gameplay/ball/ball_type_name.h"

struct BallSize {
  float mass = 0;
  float radius = 0;
  // Empty: the selected ball of the balls table.
  std::string_view model;
};

inline constexpr BallSize kNormalBallSize{300, 0.35f, {}};

// The size a "gameUpdateBall" payload names; none for any other text.
inline std::optional<BallSize> BallSizeNamed(std::string_view type) {
  if (type == BallTypeName_Water::smallBall) return BallSize{220, 0.25f, "updateBall_Small"};
  if (type == BallTypeName_Water::normalBall) return kNormalBallSize;
  if (type == BallTypeName_Water::bigBall) return BallSize{380, 0.5f, "updateBall_Big"};
  return std::nullopt;
}
