#include "platform/render/camera.h"

#include "platform/render/component_list.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/ui/enum_field.h"

namespace rb {

RB_REGISTER_COMPONENT(Camera);

namespace {

// Our camera looks along +z; GL's view space looks along -z. Mirroring z between the
// two is what makes the y-up, +z-forward world left-handed on screen.
const Mat4 kFlipZ = glm::scale(Mat4(1.0f), Vec3(1, 1, -1));

float Aspect(Vec2 size) { return size.y > 0 ? size.x / size.y : 1.0f; }

}  // namespace

void Camera::Fields(FieldVisitor& v) {
  v.Field("fieldOfView", fieldOfView);
  v.Field("nearClipPlane", nearClipPlane);
  v.Field("farClipPlane", farClipPlane);
  v.Field("backgroundColor", backgroundColor);
  static constexpr std::array<std::string_view, 2> kClears = {"Skybox", "SolidColor"};
  ui::EnumField(v, "clearFlags", clearFlags, kClears);
}

void Camera::Awake() { render::ComponentList<Camera>::Add(this); }

Camera* Camera::main() {
  auto cameras = render::ComponentList<Camera>::Active();
  for (Camera* c : cameras) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

Mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  // Scale is ignored: a scaled camera object still sees the world at its true size.
  Mat4 pose = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return kFlipZ * glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspective(fieldOfView * math::kDeg2Rad, aspect, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world, Vec2 screenSize) const {
  Vec4 view = ViewMatrix() * Vec4(world, 1);
  Vec4 clip = ProjectionMatrix(Aspect(screenSize)) * view;
  Vec2 ndc = Vec2(clip) / (clip.w != 0 ? clip.w : 1.0f);
  return {(ndc.x + 1) / 2 * screenSize.x, (ndc.y + 1) / 2 * screenSize.y, -view.z};
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const {
  Mat4 inverse = glm::inverse(ProjectionMatrix(Aspect(screenSize)) * ViewMatrix());
  Vec2 ndc = screenPoint / screenSize * 2.0f - 1.0f;
  Vec4 nearPoint = inverse * Vec4(ndc, -1, 1), farPoint = inverse * Vec4(ndc, 1, 1);
  Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
  return {a, glm::normalize(b - a)};
}

}  // namespace rb
