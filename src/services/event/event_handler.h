// A handler of the event bus: called with the event's name and its payload (any value,
// or empty). Two handlers are the same when they call the same method on the same
// object, so a subscriber removes exactly what it added.
#pragma once

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <typeindex>

class event_handler {
 public:
  using Call = std::function<void(const std::string& event_name, const std::any& udata)>;

  // A method of an object: `event_handler(this, &GameRootCtrl::OnBallDie)`.
  template <class T>
  event_handler(T* target, void (T::*method)(const std::string&, const std::any&))
      : target_(target), type_(typeid(T)) {
    static_assert(sizeof(method) <= sizeof(methodBytes_));
    std::memcpy(methodBytes_.data(), &method, sizeof(method));
    call_ = [target, method](const std::string& n, const std::any& d) { (target->*method)(n, d); };
  }
  // Any callable, identified by its owner and a name the owner chooses.
  event_handler(const void* owner, std::string name, Call call)
      : target_(owner), type_(typeid(void)), name_(std::move(name)), call_(std::move(call)) {}

  void operator()(const std::string& event_name, const std::any& udata) const { call_(event_name, udata); }
  bool operator==(const event_handler& o) const {
    return target_ == o.target_ && type_ == o.type_ && methodBytes_ == o.methodBytes_ && name_ == o.name_;
  }

 private:
  const void* target_;
  std::type_index type_;
  std::array<unsigned char, 2 * sizeof(void*)> methodBytes_{};
  std::string name_;
  Call call_;
};

// Payload helpers: handlers test what they were given.
template <class T>
const T* PayloadAs(const std::any& udata) {
  return std::any_cast<T>(&udata);
}
inline bool PayloadIs(const std::any& udata, const char* text) {
  if (auto* s = std::any_cast<std::string>(&udata)) return *s == text;
  if (auto* c = std::any_cast<const char*>(&udata)) return std::strcmp(*c, text) == 0;
  return false;
}
