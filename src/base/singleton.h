// The six single-instance holders through which every manager is reached. Which one a
// manager uses decides whether it survives a scene change and what happens to a
// second copy.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/core/type_name.h"
#include "platform/scene/world.h"

// Plain object created on first access under a lock; lives for the whole process.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (T* p = instance_.get()) return *p;
    std::lock_guard lock(mutex_);
    if (!instance_) instance_ = std::make_unique<T>();
    return *instance_;
  }
  // Tests only: forget the instance.
  static void ResetForTests() { instance_.reset(); }

 private:
  static inline std::unique_ptr<T> instance_;
  static inline std::mutex mutex_;
};

// Plain object created on first access; main thread only, no lock.
template <class T>
class BaseManager {
 public:
  static T& Instance() {
    if (!instance_) instance_ = std::make_unique<T>();
    return *instance_;
  }
  static void ResetForTests() { instance_.reset(); }

 private:
  static inline std::unique_ptr<T> instance_;
};

namespace frame_detail {

// First live component of type T on an active object of a loaded scene; objects
// waiting for destruction count as absent.
template <class T>
T* FindInTree(rb::GameObject* go) {
  if (go->isDestroyMarked() || !go->activeInHierarchy()) return nullptr;
  if (T* t = go->GetComponent<T>()) return t;
  for (auto& child : go->transform().children()) {
    if (T* t = FindInTree<T>(child.get())) return t;
  }
  return nullptr;
}

template <class T>
T* FindInScenes() {
  auto& world = rb::World::Get();
  for (rb::Scene* scene : {world.activeScene(), world.persistentScene()}) {
    if (!scene) continue;
    for (auto& root : scene->roots()) {
      if (T* t = FindInTree<T>(root.get())) return t;
    }
  }
  return nullptr;
}

// Creates a new object named `name` in the active scene with a T on it.
template <class T>
T* CreateHolderObject(const std::string& name) {
  return rb::GameObject::Create(name)->AddComponent<T>();
}

}  // namespace frame_detail

// Shared behaviour of the component holders: found or created on access, a second copy
// destroys its own object.
template <class T, bool kClearOnDestroy, bool kPersistent>
class ComponentHolder : public rb::Behaviour {
 public:
  static T* Instance() {
    if (!instance_) instance_ = frame_detail::FindInScenes<T>();
    if (!instance_) {
      // Registers itself in Awake, which runs while it is added.
      instance_ = frame_detail::CreateHolderObject<T>(std::string(T::kTypeName));
    }
    return instance_.get();
  }
  // True while a live instance is registered (no search, no creation).
  static bool HasInstance() { return static_cast<bool>(instance_); }

 protected:
  void Awake() override {
    if constexpr (kPersistent) rb::DontDestroyOnLoad(gameObject());
    if (instance_ && instance_.get() != this) {
      rb::Destroy(gameObject());
      return;
    }
    instance_ = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if constexpr (kClearOnDestroy) instance_.reset();
  }

  static inline rb::Ref<T> instance_;
};

// Component found or created on first access; its reference is cleared on destruction.
template <class T>
using SingletonMono = ComponentHolder<T, true, false>;
// Component found or created on first access; never cleared (a destroyed one counts
// as absent).
template <class T>
using SceneSingleton = ComponentHolder<T, false, false>;
// Like SceneSingleton, but its object survives scene loads.
template <class T>
using SceneSingleton_DontDestory = ComponentHolder<T, false, true>;

// Component created on demand on a persistent object; registers in its creation hook.
template <class T>
class SingletonAutoMono : public rb::Behaviour {
 public:
  static T* GetInstance() {
    if (!instance_) {
      rb::GameObject* go = rb::GameObject::Create(rb::FullTypeName<T>());
      rb::DontDestroyOnLoad(go);
      instance_ = go->AddComponent<T>();
    }
    return instance_.get();
  }

 protected:
  void Awake() override {
    if (instance_ && instance_.get() != this) {
      rb::Destroy(gameObject());
      return;
    }
    instance_ = static_cast<T*>(this);
  }

  static inline rb::Ref<T> instance_;
};
