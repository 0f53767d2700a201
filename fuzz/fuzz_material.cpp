// Material files: any text either reads as a material or is refused with DataError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/render/material.h"
#include "platform/scene/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)rb::ParseMaterial(std::string(reinterpret_cast<const char*>(data), size), "Fuzz.mat.json");
  } catch (const rb::DataError&) {
  }
  return 0;
}
