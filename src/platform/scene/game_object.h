// A scene object: name, tag, active flag, transform and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace rb {

class Scene;

class GameObject final : public Object {
 public:
  // Creates an active object at the root of the active scene, or under `parent`.
  static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);

  // Finds an active object by name, or by slash path ("Canvas/UI_Main/Btn_skin") whose
  // first segment is a root object. Nullptr when none.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }
  // Marked by Destroy and waiting for the end of the frame.
  bool isDestroyMarked() const { return destroyMarked_; }

  template <class T> T* AddComponent();
  // Adds a component by registered class name; nullptr for an unknown name.
  Component* AddComponent(std::string_view typeName);
  // Takes ownership of a prepared component (used when building from data).
  Component* AddComponent(std::unique_ptr<Component> component);

  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  Component* GetComponent(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the handler registered under `method` on every component; returns whether
  // any had one.
  bool SendMessage(const std::string& method, const std::string& text = "");

  ~GameObject() override;

 private:
  friend class World;
  friend class Transform;
  GameObject() = default;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyMarked_ = false;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

// Marks an object (with its subtree) or a component for destruction at the end of the
// frame. Until then it still works.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys at once (tests and scene unloads).
void DestroyImmediate(GameObject* object);
// Moves a root object (or the root of this object) into the persistent scene.
void DontDestroyOnLoad(GameObject* object);
// Copies `original` and its subtree under `parent` (nullptr: a root of the active
// scene); the copy is named after the original plus "(Clone)" and its creation and
// activation hooks have run when this returns.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);

// ---- templates ----------------------------------------------------------------

template <class T>
T* GameObject::AddComponent() {
  return static_cast<T*>(AddComponent(std::make_unique<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& child : transform_->children()) {
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (auto& child : transform_->children()) {
    for (auto* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    if (auto* c = t->gameObject()->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inactive) const {
  return owner_->GetComponentInChildren<T>(inactive);
}
template <class T> T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}

}  // namespace rb

// ---- reference fields (fields.h) ------------------------------------------------

namespace rb {

template <class T>
class RefFieldOf final : public RefField {
 public:
  explicit RefFieldOf(Ref<T>& ref) : ref_(ref) {}
  Object* Get() const override { return ref_.get(); }
  bool Set(GameObject* target) override {
    if (!target) {
      ref_.reset();
      return true;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      ref_ = target;
      return true;
    } else {
      T* c = target->GetComponent<T>();
      ref_ = c;
      return c != nullptr;
    }
  }

 private:
  Ref<T>& ref_;
};

template <class T>
void FieldVisitor::Field(const char* name, Ref<T>& ref) {
  RefFieldOf<T> field(ref);
  Field(name, static_cast<RefField&>(field));
}

template <class T>
void FieldVisitor::Field(const char* name, std::vector<Ref<T>>& refs) {
  // A reader first tells how many entries the file has; then every entry is visited
  // through an adapter.
  refs.resize(RefListSize(name, refs.size()));
  std::vector<RefFieldOf<T>> adapters;
  std::vector<RefField*> list;
  adapters.reserve(refs.size());
  for (auto& r : refs) adapters.emplace_back(r);
  for (auto& a : adapters) list.push_back(&a);
  Field(name, list);
}

}  // namespace rb
