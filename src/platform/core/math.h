// Vectors, quaternions and colours of the runtime, on GLM.
// Conventions: y up, +z forward, +x right, angles in degrees. Euler angles apply about
// z, then x, then y, so a positive turn about y moves +z toward +x (clockwise seen
// from above).
#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};

// Rotation of the Euler angles (degrees): about z, then x, then y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
// Euler angles (degrees, each in [0, 360)) of a rotation, inverse of Euler().
Vec3 EulerAngles(const Quat& q);
// Rotation by `degrees` about `axis`.
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation whose +z looks along `forward` with +y as close as possible to `up`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
// Signed angle in degrees from `from` to `to` about `axis` (positive by the axis' turn).
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
// Unsigned angle in degrees between two vectors.
float Angle(const Vec3& from, const Vec3& to);
// Angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);
Quat Slerp(const Quat& a, const Quat& b, float t);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
float Lerp(float a, float b, float t);
float Clamp01(float v);
float Clamp(float v, float lo, float hi);
// Moves `current` toward `target` by at most `maxDelta`.
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
// Wraps an angle to (-180, 180].
float DeltaAngle(float current, float target);
// Returns `v` with length at most `maxLength`.
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
// Normalised vector, or zero for a (near) zero vector.
Vec3 SafeNormalize(const Vec3& v);

}  // namespace math
}  // namespace rb
