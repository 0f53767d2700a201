// Components live on scene objects. The frame loop calls their hooks:
//   Awake      creation: when added to an object active in the hierarchy, else at its
//              first activation
//   OnEnable   each time it becomes enabled and active in the hierarchy
//   Start      once, before its first per-frame hook
//   FixedUpdate / Update / LateUpdate   per fixed step, per frame, late per frame
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  when destroyed (after OnDisable)
// plus the contact and trigger callbacks of the physics and named messages.
// A concrete class puts RB_COMPONENT(ClassName) in its body and, to be creatable from
// data files, RB_REGISTER_COMPONENT(ClassName) in its .cpp. The macro also tells which
// per-frame hooks the class overrides: only those are called each frame, so objects
// without per-frame work (track pieces, renderers, colliders) cost the frame nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"
#include "platform/scene/collision.h"
#include "platform/scene/fields.h"
#include "platform/scene/routine.h"

namespace rb {

class GameObject;
class Transform;
class World;

// The per-frame hooks, as bits of Component::FrameHooks().
enum FrameHook : unsigned { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };
constexpr unsigned kAllFrameHooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;

class Component : public Object {
 public:
  Component() = default;
  // A copy belongs to no object yet and starts fresh (not awoken, no routines).
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  // The class name under which the component is registered ("UIMgr_Water").
  virtual std::string_view TypeName() const = 0;
  virtual std::unique_ptr<Component> Clone() const = 0;
  // The per-frame hooks the class overrides (RB_COMPONENT fills it in; a class without
  // the macro gets every hook called).
  virtual unsigned FrameHooks() const { return kAllFrameHooks; }
  // Lists the serialised fields; see fields.h.
  virtual void Fields(FieldVisitor&) {}

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Routines owned by this component (see routine.h).
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Named messages: SendMessage(object, "method", text) calls the handler registered
  // under that name on every component of the object.
  void RegisterMessage(const std::string& method, std::function<void(const std::string&)> handler);
  bool HasMessage(const std::string& method) const { return messages_.count(method) > 0; }

  bool isAwake() const { return awoken_; }
  bool isStarted() const { return started_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(const Collision&) {}
  virtual void OnTriggerStay(const Collision&) {}
  virtual void OnTriggerExit(const Collision&) {}

 private:
  friend class World;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledState_ = false;  // OnEnable ran and OnDisable did not yet
  bool destroyMarked_ = false;
  std::uint64_t order_ = 0;    // wake-up order, for the per-frame hooks (0: not yet)
  unsigned frameHooks_ = 0;    // the per-frame lists it joined when it woke
  std::map<std::string, std::function<void(const std::string&)>> messages_;
};

// Game code's base class for scripts; the same hooks, a clearer name.
class Behaviour : public Component {};

namespace detail {
// `&Class::Update` names the nearest declaration: its type is a member of Component
// only when no class on the way overrides the hook.
template <class FixedUpdate, class Update, class LateUpdate>
constexpr unsigned FrameHooksFrom() {
  using Base = void (Component::*)();
  return (std::is_same_v<FixedUpdate, Base> ? 0u : unsigned(kFixedUpdateHook)) |
         (std::is_same_v<Update, Base> ? 0u : unsigned(kUpdateHook)) |
         (std::is_same_v<LateUpdate, Base> ? 0u : unsigned(kLateUpdateHook));
}
}  // namespace detail

}  // namespace rb

#define RB_COMPONENT(Class)                                                        \
 public:                                                                           \
  static constexpr std::string_view kTypeName = #Class;                            \
  std::string_view TypeName() const override { return kTypeName; }                 \
  std::unique_ptr<::rb::Component> Clone() const override {                        \
    return std::make_unique<Class>(*this);                                         \
  }                                                                                \
  unsigned FrameHooks() const override {                                           \
    return ::rb::detail::FrameHooksFrom<decltype(&Class::FixedUpdate),             \
                                        decltype(&Class::Update),                  \
                                        decltype(&Class::LateUpdate)>();           \
  }                                                                                \
                                                                                   \
 private:
