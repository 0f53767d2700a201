/*
 * Keeps setting values as text in one map and declared names in a separate set. Set does not
 * consult that set; checking a name is left to IsDeclared. The typed getters parse the text anew
 * at each read.
 */
#include "platform/core/settings.h"

#include <charconv>
#include <set>

namespace rb::settings {
namespace {
std::map<std::string, std::string>& Values() {
  static std::map<std::string, std::string> values;
  return values;
}
// A static inside a function exists from its first call, so Name objects built during static
// initialisation in any file can register, whatever the order.
std::set<std::string>& Declared() {
  static std::set<std::string> names;
  return names;
}
}  // namespace

Name::Name(std::string name) : name_(std::move(name)) { Declared().insert(name_); }

bool IsDeclared(const std::string& name) { return Declared().count(name) != 0; }

std::vector<std::string> DeclaredNames() { return {Declared().begin(), Declared().end()}; }

void Set(const std::string& name, const std::string& value) { Values()[name] = value; }

std::optional<std::string> Find(const std::string& name) {
  auto it = Values().find(name);
  if (it == Values().end()) return std::nullopt;
  return it->second;
}

std::string Get(const std::string& name, const std::string& fallback) {
  return Find(name).value_or(fallback);
}

int GetInt(const std::string& name, int fallback) {
  auto v = Find(name);
  if (!v) return fallback;
  int out = 0;
  auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
  // The whole text must be a number that fits: "12" gives 12, while "12px" (stops at the p), "+12"
  // and an overflowing value give the fallback.
  return (ec == std::errc() && p == v->data() + v->size()) ? out : fallback;
}

float GetFloat(const std::string& name, float fallback) {
  auto v = Find(name);
  if (!v) return fallback;
  // std::stof throws on text without a number or out of range; for "1.5x" it reads 3 of 4
  // characters, so `used` exposes the rest.
  try {
    size_t used = 0;
    float out = std::stof(*v, &used);
    return used == v->size() ? out : fallback;
  } catch (...) {
    return fallback;
  }
}

bool GetBool(const std::string& name, bool fallback) {
  auto v = Find(name);
  if (!v) return fallback;
  if (*v == "true" || *v == "1" || *v == "True") return true;
  if (*v == "false" || *v == "0" || *v == "False") return false;
  return fallback;
}

const std::map<std::string, std::string>& All() { return Values(); }
void Clear() { Values().clear(); }

}  // namespace rb::settings
