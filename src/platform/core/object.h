// Base of everything the scene owns (objects and components) and the weak handle
// `Ref<T>` through which code keeps them. A handle to a destroyed object tests false.
#pragma once

#include <memory>

namespace rb {

class Object {
 public:
  Object() : alive_(std::make_shared<char>(0)) {}
  // A copy is a new object with its own lifetime.
  Object(const Object&) : alive_(std::make_shared<char>(0)) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  bool IsAlive() const { return alive_ != nullptr; }
  std::weak_ptr<char> LifeToken() const { return alive_; }

 // Runtime only: handles test false from here on; called when the object is really
  // destroyed.
  void EndLife() { alive_.reset(); }

 private:
  std::shared_ptr<char> alive_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (p) token_ = p->LifeToken();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { *this = Ref(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace rb
