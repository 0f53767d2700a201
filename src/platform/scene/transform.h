// Position, rotation and scale of a scene object, and its place in the tree. Every
// object has exactly one, its first component. Children are ordered and owned by
// their parent; root objects are owned by their scene.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {

class Transform final : public Component {
  RB_COMPONENT(Transform)

 public:
  Transform() = default;
  Transform(const Transform& other);
  ~Transform() override;

  Transform* parent() const { return parent_; }
  // Moves this object under `parent` (nullptr: a root of the parent's scene, or of
  // its own). With worldPositionStays the world pose is kept, else the local pose.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Child by slash path relative to this transform; inactive children included.
  Transform* Find(std::string_view path) const;
  Transform* root() const;
  bool IsChildOf(const Transform* ancestor) const;

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkChanged();
  }
  void setLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    MarkChanged();
  }
  void setLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkChanged();
  }
  Vec3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
  void setLocalEulerAngles(const Vec3& e) {
    localRotation_ = math::Euler(e);
    MarkChanged();
  }

  Vec3 position() const;
  Quat rotation() const;
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  Vec3 eulerAngles() const { return math::EulerAngles(rotation()); }
  void setEulerAngles(const Vec3& e) { setRotation(math::Euler(e)); }
  // Product of the scales up the tree (ignores rotation-induced shear).
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * math::kForward; }
  Vec3 right() const { return rotation() * math::kRight; }
  Vec3 up() const { return rotation() * math::kUp; }

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 TransformPoint(const Vec3& p) const;
  Vec3 InverseTransformPoint(const Vec3& p) const;
  Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

  // Turns by Euler angles, in local space (default) or world space.
  void Rotate(const Vec3& eulers, bool worldSpace = false);
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void Translate(const Vec3& delta, bool worldSpace = false);
  // Turns so that +z points at the target, +y toward `up`.
  void LookAt(const Vec3& target, const Vec3& up = math::kUp);

  // Runtime internals.
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // The transforms whose local values or parent were set since the last call, in the
  // order of their first setting, into `into` (cleared first). The physics step moves
  // only what sits at or below them instead of checking every static shape.
  static void TakeChanged(std::vector<Transform*>& into);

 private:
  friend class World;
  friend class GameObject;
  // Puts the transform on the changed list, once until the next TakeChanged().
  void MarkChanged() {
    if (changedAt_ < 0) Enlist();
  }
  void Enlist();
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  int changedAt_ = -1;  // index on the changed list, -1 when not on it
};

}  // namespace rb
