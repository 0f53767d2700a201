// How a configuration value reads as the type a getter asks for: through its text
// form, so that a JSON number, a JSON boolean and a JSON string holding the same text
// give the same result (15, "15"; true, "true", "True").
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

// A value that does not read as the type asked for; the message names the key.
class NxConfigFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A JSON string as is, a number in its shortest form ("30", "0.5"), anything else as
// compact JSON text.
std::string NxConfigText(const nlohmann::json& value);
// Number parsing of the text form (surrounding blanks and a leading '+' allowed).
std::int32_t NxConfigInt(const std::string& key, const nlohmann::json& value);
float NxConfigFloat(const std::string& key, const nlohmann::json& value);
// "true" / "false" in any letter case.
bool NxConfigBool(const std::string& key, const nlohmann::json& value);
