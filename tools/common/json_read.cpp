/*
 * Loads JSON recipes and hands out their values only after checking presence and type. The caller
 * passes a description of the place, which the checks put in front of their message, so errors
 * surface as RecipeError with that place in them.
 */
#include "json_read.h"

#include <fstream>
#include <sstream>

namespace content_tools {

Json LoadJsonFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecipeError(path + ": cannot open");
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return Json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& e) {
    // Turns the library's syntax error into the same type as the other recipe errors and adds the
    // path.
    throw RecipeError(path + ": " + e.what());
  }
}

void CheckKeys(const Json& object, std::initializer_list<const char*> allowed, const std::string& where) {
  if (!object.is_object()) Fail(where, "expected an object");
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    if (!known) {
      std::string list;
      for (const char* a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
      Fail(where, "unknown key \"" + key + "\" (expected one of: " + list + ")");
    }
  }
}

// Returns a reference into the object, so the object must outlive it. A key whose value is null
// counts as present; its type is for the next check to judge.
const Json& Need(const Json& object, const char* key, const std::string& where) {
  if (!object.is_object() || !object.contains(key)) Fail(where, std::string("missing \"") + key + "\"");
  return object.at(key);
}

float Number(const Json& value, const std::string& where) {
  if (!value.is_number()) Fail(where, "expected a number, got " + value.dump());
  return value.get<float>();
}

std::string String(const Json& value, const std::string& where) {
  if (!value.is_string()) Fail(where, "expected a string, got " + value.dump());
  return value.get<std::string>();
}

std::vector<float> Numbers(const Json& value, size_t count, const std::string& where) {
  // The exact size is checked first, which keeps every index in the loop below within the array.
  if (!value.is_array() || value.size() != count)
    Fail(where, "expected " + std::to_string(count) + " numbers, got " + value.dump());
  std::vector<float> out;
  for (size_t i = 0; i < count; ++i) out.push_back(Number(value[i], where));
  return out;
}

}  // namespace content_tools
