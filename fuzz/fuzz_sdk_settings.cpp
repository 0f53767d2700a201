// The SDK's settings file that ships with the content: any file is read or reported,
// never a crash.
#include <cstddef>
#include <cstdint>

#include "fuzz_files.h"
#include "sdk/core/nx_settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteInput("Resources/NxConfig/settings.json", data, size);
  NxLoadSettingsFile();
  return 0;
}
