// Pictures: any file either decodes into pixels of its stated size, or is refused with
// the error logged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_files.h"
#include "platform/render/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteInput("Resources/Fuzz.png", data, size);
  if (auto pixels = rb::render::ReadPicture("Fuzz")) {
    if (pixels->rgba.size() != static_cast<std::size_t>(pixels->width) * pixels->height * 4) std::abort();
  }
  return 0;
}
