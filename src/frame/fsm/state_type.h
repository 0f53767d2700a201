// A class named at run time, the way state machines name their states: the exact class
// for lookups, its full name for messages, and whether it may stand where a given base
// class is expected. The default value is "no type".
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>
#include <type_traits>

#include "platform/core/type_name.h"

class StateType {
 public:
  StateType() = default;

  template <class C>
  static StateType Of() {
    using Plain = std::remove_cvref_t<C>;
    return StateType(typeid(Plain), &ThrowPointer<Plain>);
  }

  bool IsNone() const { return type_ == nullptr; }
  // Exact class; only for a type that is not none.
  std::type_index Index() const { return std::type_index(*type_); }
  std::string FullName() const { return type_ ? rb::FullTypeName(*type_) : std::string(); }

  // True when a pointer to the class converts to Base* (Base is a public, unambiguous
  // base or the class itself). The class is erased here, so the test lets the
  // language's own handler matching decide: a thrown C* is caught by `catch (Base*)`
  // exactly when that conversion exists. Base must be a complete type.
  template <class Base>
  bool IsKindOf() const {
    if (!type_) return false;
    try {
      throwPointer_();
    } catch (Base*) {
      return true;
    } catch (...) {
    }
    return false;
  }

  bool operator==(const StateType& other) const {
    return type_ == other.type_ || (type_ && other.type_ && *type_ == *other.type_);
  }

 private:
  StateType(const std::type_info& type, void (*throwPointer)())
      : type_(&type), throwPointer_(throwPointer) {}

  template <class C>
  [[noreturn]] static void ThrowPointer() {
    throw static_cast<C*>(nullptr);
  }

  const std::type_info* type_ = nullptr;
  void (*throwPointer_)() = nullptr;
};
