// Input recordings: any file either replays frame by frame, or stops with an error
// naming the file and line.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "fuzz_files.h"
#include "platform/app/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = fuzz::WriteInput("fuzz.rec", data, size);
  try {
    rb::InputReplay replay(file);
    while (replay.Next()) {
    }
  } catch (const std::runtime_error&) {
  }
  return 0;
}
