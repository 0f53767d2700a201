// VozedOvud's ball sizes, as the size pickups name them in "gameUpdateBall".
#pragma once

struct BallTypeName_Water {
  static constexpr const char* smallBall = "smallBall";
  static constexpr const char* normalBall = "normalBall";
  static constexpr const char* bigBall = "bigBall";
};
