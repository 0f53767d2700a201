/*
 * Keeps a table from class name to static methods and resolves calls against it at run time.
 * Registration fills the table, a JavaClass looks its name up once when built, and both kinds of
 * call then go through Invoke, which picks the overload. Messages in the other direction go
 * straight to a scene object and do not touch the table.
 */
#include "platform/android/java_bridge.h"

#include <charconv>
#include <map>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"

namespace rb::android {
namespace {

// The function-local static is built on first use, so classes can register during static
// initialisation of other source files, whatever their order.
std::map<std::string, std::vector<JavaStaticMethod>>& Registry() {
  static std::map<std::string, std::vector<JavaStaticMethod>> classes;
  return classes;
}

// The indices follow the order of the alternatives in JavaValue, so the two must change together.
JavaType TypeOf(const JavaValue& value) {
  switch (value.index()) {
    case 0: return JavaType::Int;
    case 1: return JavaType::Float;
    default: return JavaType::String;
  }
}

// Types must match exactly, with no conversion: an int 3 does not fit a Float parameter.
bool Fits(const JavaStaticMethod& method, const JavaArgs& args) {
  if (method.params.size() != args.size()) return false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (method.params[i] != TypeOf(args[i])) return false;
  }
  return true;
}

std::string FormatValue(const JavaValue& value) {
  if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&value)) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // such as 0.1. It adds no terminator, hence the end pointer.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, *f).ptr;
    return std::string(buffer, end);
  }
  return "\"" + std::get<std::string>(value) + "\"";
}

}  // namespace

void RegisterClass(const std::string& className, std::vector<JavaStaticMethod> methods) {
  Registry()[className] = std::move(methods);
}

JavaClass::JavaClass(const std::string& className) : name_(className) {
  auto it = Registry().find(className);
  if (it == Registry().end()) throw BridgeError("Java class '" + className + "' not found");
  // Map entries keep their address, so this pointer survives later registrations; registering the
  // same name again changes the methods it sees.
  methods_ = &it->second;
}

void JavaClass::CallStatic(const std::string& method, const JavaArgs& args) const { Invoke(method, args, false); }

std::string JavaClass::CallStaticString(const std::string& method, const JavaArgs& args) const {
  return Invoke(method, args, true);
}

// Takes the first overload, in registration order, that fits both the arguments and the kind of
// result. The named flag only serves to tell an unknown method from a known one called wrongly.
std::string JavaClass::Invoke(const std::string& method, const JavaArgs& args, bool wantsString) const {
  bool named = false;
  for (const auto& m : *methods_) {
    if (m.name != method) continue;
    named = true;
    if (Fits(m, args) && m.returnsString == wantsString) return m.body(args);
  }
  if (!named) throw BridgeError(name_ + " has no static method '" + method + "'");
  throw BridgeError(name_ + "." + method + ": no overload takes " + FormatArgs(args) +
                    (wantsString ? " and returns a text" : " and returns nothing"));
}

std::string FormatArgs(const JavaArgs& args) {
  std::string out = "(";
  for (size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + FormatValue(args[i]);
  return out + ")";
}

void SendMessageToObject(const std::string& objectName, const std::string& method, const std::string& text) {
  GameObject* target = GameObject::Find(objectName);
  if (!target) {
    log::Warning("Android bridge: no active object '" + objectName + "' to receive " + method);
    return;
  }
  // Reached only with an object found, so the two warnings tell a missing object from a missing
  // handler.
  if (!target->SendMessage(method, text)) {
    log::Warning("Android bridge: object '" + objectName + "' has no handler for " + method);
  }
}

}  // namespace rb::android
