// The SDK's config (a file that ships, or the server's answer): every value of any
// JSON document reads as each type a getter may ask for, or is refused with
// NxConfigFormatError.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "sdk/core/nx_config_value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  for (const auto& [key, value] : doc.items()) {
    (void)NxConfigText(value);
    try {
      (void)NxConfigInt(key, value);
    } catch (const NxConfigFormatError&) {
    }
    try {
      (void)NxConfigFloat(key, value);
    } catch (const NxConfigFormatError&) {
    }
    try {
      (void)NxConfigBool(key, value);
    } catch (const NxConfigFormatError&) {
    }
  }
  return 0;
}
