/*
 * Keeps the object tree and works out world poses from local ones. The pose is stored in local
 * values; each world getter walks up the parents, and the world setters convert back to local.
 * Parents and scenes own their objects through lists, so reparenting moves a unique_ptr from one
 * list to another. Pose setters and reparenting also put the transform on one shared changed list,
 * which TakeChanged() hands over and empties.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace rb {

// Copies the local pose only. The copy starts without parent or children and off the changed list,
// so its place in the tree has to be set separately.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

namespace {
// Destroyed transforms leave a nullptr behind, so indices stay valid. Never destroyed:
// transforms still alive at process exit take themselves off it.
std::vector<Transform*>& ChangedList() {
  static auto* list = new std::vector<Transform*>();
  return *list;
}
}  // namespace

Transform::~Transform() {
  if (changedAt_ >= 0) ChangedList()[static_cast<size_t>(changedAt_)] = nullptr;
}

// Call only when changedAt_ is -1, as MarkChanged() does. A second entry would overwrite the
// index, and the destructor could then clear only the later slot.
void Transform::Enlist() {
  auto& list = ChangedList();
  changedAt_ = static_cast<int>(list.size());
  list.push_back(this);
}

void Transform::TakeChanged(std::vector<Transform*>& into) {
  auto& list = ChangedList();
  into.clear();
  for (Transform* t : list) {
    if (!t) continue;
    // Lets the next change enlist the transform again. From here on the destructor no longer
    // clears its pointer, so the caller must use the result before any of these transforms is
    // destroyed.
    t->changedAt_ = -1;
    into.push_back(t);
  }
  list.clear();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &children_[index]->transform();
}

namespace {
// The list that owns this object: the parent's children, or the scene's roots when it has no
// parent. The casts are needed because the public accessors are const and the callers here reorder
// the list.
std::vector<std::unique_ptr<GameObject>>& SiblingList(Transform* t) {
  if (t->parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>&>(t->parent()->children());
  return const_cast<std::vector<std::unique_ptr<GameObject>>&>(t->gameObject()->scene()->roots());
}
}  // namespace

int Transform::GetSiblingIndex() const {
  auto& list = SiblingList(const_cast<Transform*>(this));
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == gameObject()) return static_cast<int>(i);
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  auto& list = SiblingList(this);
  int from = GetSiblingIndex();
  if (from < 0) return;
  // The index counts positions after the object has been taken out. Moving A to 2 in A, B, C, D
  // leaves B, C, D and then gives B, C, A, D.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto item = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(item));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList(this).size()) - 1); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Empty parts are skipped, so "A//B" and "A/B/" both mean "A/B", and an empty path returns this
// transform. At each level the first child with the name is taken; later ones of the same name are
// not tried.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (auto& child : at->children_) {
      if (child->name() == part && !child->isDestroyMarked()) {
        next = &child->transform();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

// A transform counts as its own child here, which is how SetParent() also refuses to put an object
// under itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  // The world pose must be read before parent_ changes, since it is computed through the old
  // parents. The same goes for SiblingList() below, which has to find the old list.
  Vec3 pos = position();
  Quat rot = rotation();
  Vec3 scale = lossyScale();
  World& world = World::Get();
  Scene* fromScene = gameObject()->scene();
  auto& from = SiblingList(this);
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == gameObject(); });
  // Holds the ownership between the two lists, so the object stays alive while it is in neither.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  MarkChanged();
  Scene* toScene = parent ? parent->gameObject()->scene() : (fromScene ? fromScene : world.activeScene());
  if (parent) {
    parent->children_.push_back(std::move(self));
  } else {
    toScene->roots_.push_back(std::move(self));
  }
  if (toScene != fromScene) world.MoveToScene(gameObject(), toScene);
  if (worldPositionStays) {
    setPosition(pos);
    setRotation(rot);
    Vec3 parentScale = parent ? parent->lossyScale() : Vec3(1);
    // Divides out the new parent's scale: world scale 3 under a parent of scale 2 becomes 1.5. On
    // an axis where the parent's scale is 0, the world scale is used as it is. Writing the field
    // directly is enough, as MarkChanged() has already run.
    localScale_ = Vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                       parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                       parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
  }
  world.OnActiveChanged(gameObject());
}

Mat4 Transform::localToWorldMatrix() const {
  // Applied to a point from right to left: scale, then rotation, then translation.
  Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// The object's own rotation and scale don't move its origin, so the parent's matrix is enough.
Vec3 Transform::position() const {
  return parent_ ? Vec3(parent_->localToWorldMatrix() * Vec4(localPosition_, 1)) : localPosition_;
}

Quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::setPosition(const Vec3& p) {
  localPosition_ = parent_ ? Vec3(parent_->worldToLocalMatrix() * Vec4(p, 1)) : p;
  MarkChanged();
}

void Transform::setRotation(const Quat& q) {
  // Takes the parent's rotation off from the left, the reverse of what rotation() does.
  // Normalising keeps rounding errors from building up.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
  MarkChanged();
}

Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1)); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
  return Vec3(worldToLocalMatrix() * Vec4(p, 1));
}

void Transform::Rotate(const Vec3& eulers, bool worldSpace) {
  Quat q = math::Euler(eulers);
  if (worldSpace) {
    // Multiplying from the left turns about the world axes, from the right, as below, about the
    // object's own.
    setRotation(q * rotation());
  } else {
    localRotation_ = glm::normalize(localRotation_ * q);
    MarkChanged();
  }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  Quat q = math::AngleAxis(degrees, axis);
  // Turns the offset from the point, then the object itself by the same amount. Half a turn about
  // y around the origin takes (1, 0, 0) to (-1, 0, 0).
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::Translate(const Vec3& delta, bool worldSpace) {
  // A local delta is turned by the rotation but not scaled.
  setPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
  Vec3 dir = target - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (glm::length(dir) < 1e-6f) return;
  setRotation(math::LookRotation(dir, up));
}

}  // namespace rb
