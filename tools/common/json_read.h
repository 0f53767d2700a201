// Strict reading of the content recipes (JSON with comments): every error names the file
// and the place in it.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace content_tools {

using Json = nlohmann::json;

struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] inline void Fail(const std::string& where, const std::string& what) { throw RecipeError(where + ": " + what); }

Json LoadJsonFile(const std::string& path);  // comments allowed
void CheckKeys(const Json& object, std::initializer_list<const char*> allowed, const std::string& where);
const Json& Need(const Json& object, const char* key, const std::string& where);
float Number(const Json& value, const std::string& where);
std::string String(const Json& value, const std::string& where);
// Array of exactly `count` numbers.
std::vector<float> Numbers(const Json& value, size_t count, const std::string& where);

}  // namespace content_tools
