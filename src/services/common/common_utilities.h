// The stateless helpers every mode's shared game state carries.
#pragma once

#include <string_view>

#include "platform/core/math.h"
#include "services/common/date_time.h"

namespace rb {
class Transform;
}

class CommonUtilities {
 public:
  // Same calendar year, month and day; the time of day is ignored.
  static bool IsOneDay(DateTime t1, DateTime t2);
  // "(x, y, z)" back to a vector: parentheses dropped, split at ",", the first three
  // pieces parsed as floats ("." decimal point, spaces around allowed). Throws
  // std::invalid_argument for fewer than three pieces or a piece that is no number.
  static rb::Vec3 StChangeV3(std::string_view name);
  // Sets the world rotation to the shortest turn taking `lookAxis` onto `dir` (the
  // identity when either is zero).
  static void UILookAt(rb::Transform& transform, const rb::Vec3& dir, const rb::Vec3& lookAxis);
  // Degrees from world forward to the target, about the vertical: positive clockwise
  // seen from above, 180 (not -180) straight behind.
  static float GetTargetAngle(const rb::Transform& target, const rb::Transform& transform);
  // True when the UTF-8 text holds a character of U+4E00..U+9FA5.
  static bool HasChinese(std::string_view str);
};
