/*
 * Converts configuration values by way of text. NxConfigText produces the text, ParseNumber or a
 * word comparison reads it, and anything left over raises an error that quotes the key and the
 * original text.
 */
#include "sdk/core/nx_config_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "sdk/core/nx_text.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  // The cast is needed because isspace is undefined for negative char values, such as bytes of
  // non-ASCII text.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

template <class T>
T ParseNumber(const std::string& key, const nlohmann::json& value, const char* what) {
  const std::string text = NxConfigText(value);
  std::string_view digits = Trimmed(text);
  // from_chars rejects a leading '+', so "+15" is read as "15". A lone "+" and "+-5" keep the sign
  // and fail below.
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
  T out{};
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
  // The whole text must be used up: "12abc" stops after "12" and is refused. A number out of
  // range, such as "3000000000" for an integer, sets the error code.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw NxConfigFormatError("config key \"" + key + "\": '" + text + "' is not " + what);
  }
  return out;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string NxConfigText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return NxNumberText(value.get<double>());
  // A JSON null becomes the text "null", which the number and boolean readers refuse.
  return value.dump();
}

std::int32_t NxConfigInt(const std::string& key, const nlohmann::json& value) {
  return ParseNumber<std::int32_t>(key, value, "an integer");
}

float NxConfigFloat(const std::string& key, const nlohmann::json& value) {
  return ParseNumber<float>(key, value, "a number");
}

bool NxConfigBool(const std::string& key, const nlohmann::json& value) {
  const std::string text = NxConfigText(value);
  std::string_view word = Trimmed(text);
  if (SameLetters(word, "true")) return true;
  if (SameLetters(word, "false")) return false;
  throw NxConfigFormatError("config key \"" + key + "\": '" + text + "' is not true or false");
}
