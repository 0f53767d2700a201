/*
 * Implements rotation, angle and vector helpers on GLM, in degrees outside and radians only at the
 * GLM and trigonometry calls. Euler builds a rotation from three axis turns and EulerAngles reads
 * them back from the matrix, so the two must keep the same order. Sines and cosines are limited
 * before asin and acos, since rounding can push them just past 1 and give NaN.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

namespace rb::math {

Quat AngleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(degrees * kDeg2Rad, SafeNormalize(axis));
}

Quat Euler(const Vec3& d) {
  // Applied z first, then x, then y: q = qy * qx * qz.
  return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward);
}

namespace {
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  // fmod keeps the sign, so -30 becomes 330. A tiny negative value can round to exactly 360 here,
  // which the next line turns into 0.
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Vec3 EulerAngles(const Quat& q) {
  // R = Ry * Rx * Rz; element m[2][1] (column 2, row 1) = -sin(x).
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  float sx = -m[2][1];
  sx = std::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Past 0.9999, within about 0.8 degrees of x = 90 or -90, the arguments of both atan2 calls
  // shrink toward zero and y and z can no longer be told apart.
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put the whole turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = SafeNormalize(forward);
  if (glm::length(f) == 0) return Quat(1, 0, 0, 0);
  Vec3 r = glm::cross(up, f);
  // With `up` along `forward` the cross product vanishes, so another axis stands in: kUp, or
  // kRight when forward itself is nearly vertical.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f);
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

float Angle(const Vec3& from, const Vec3& to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0;
  float c = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  float a = Angle(from, to);
  // From +z to +x about +y the cross product is +y, so the result is +90. For opposite vectors it
  // is zero and the angle stays +180.
  float s = glm::dot(axis, glm::cross(from, to));
  return s < 0 ? -a : a;
}

float Angle(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
  // half the angle, hence the doubling below, where turns under about 0.16 degrees count as 0.
  float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  Vec3 d = target - current;
  float len = glm::length(d);
  // The zero test matters for a negative maxDelta, where the division below would otherwise be by
  // zero.
  if (len <= maxDelta || len == 0) return target;
  return current + d / len * maxDelta;
}

float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference is -340, which becomes 20, the short way round.
  float d = std::fmod(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
  float len = glm::length(v);
  return len > maxLength && len > 0 ? v / len * maxLength : v;
}

Vec3 SafeNormalize(const Vec3& v) {
  float len = glm::length(v);
  return len > 1e-6f ? v / len : Vec3(0);
}

}  // namespace rb::math
