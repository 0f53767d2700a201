// For targets whose code reads files: the input is written to a file under a content
// root of this process's own, made once.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/paths.h"

namespace fuzz {

inline const std::filesystem::path& ContentRoot() {
  static const std::filesystem::path root = [] {
    auto dir = std::filesystem::temp_directory_path() / ("rb-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "Resources");
    rb::paths::SetContentRoot(dir.string());
    return dir;
  }();
  return root;
}

// Writes the input to <root>/<relative> and returns the full path.
inline std::string WriteInput(const std::string& relative, const std::uint8_t* data, std::size_t size) {
  const auto file = ContentRoot() / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  return file.string();
}

}  // namespace fuzz
