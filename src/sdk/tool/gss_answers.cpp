/*
 * Turns untrusted response text into a checked value or nullopt: parsing runs with exceptions off,
 * so malformed JSON becomes a discarded value that fails the object test.
 */
#include "sdk/tool/gss_answers.h"

#include <limits>

std::optional<int> GssLoginUid(const std::string& body) {
  nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
  if (!doc.is_object() || !doc.contains("uid") || !doc["uid"].is_number_integer()) return std::nullopt;
  // Must precede the signed read: 18446744073709551615 read as long long would become -1 and pass
  // the range check below.
  if (doc["uid"].is_number_unsigned() && doc["uid"].get<unsigned long long>() > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  auto value = doc["uid"].get<long long>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<nlohmann::json> GssConfigAnswer(const std::string& body) {
  nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  return doc;
}
