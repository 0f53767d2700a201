// Automation scripts: any text either parses into steps that run without a crash (the
// app's hooks left unset, so widget and screenshot steps fail cleanly), or is refused
// with ScriptError naming the line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    auto script = rb::ScriptRunner::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.jsonl");
    for (int frame = 0; frame < 64; ++frame) {
      rb::InputFrame input;
      if (script.Next(0.25f, rb::Vec2(540, 960), input) != rb::ScriptRunner::Status::Running) break;
    }
  } catch (const rb::ScriptError&) {
  }
  return 0;
}
