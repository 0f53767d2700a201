#include "platform/content/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/paths.h"

namespace rb::resources {

std::optional<std::string> FindFile(const std::string& path, const std::vector<std::string>& extensions) {
  // Resource paths are relative and never climb out of the resource folder.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return std::nullopt;
  const std::string base = paths::ContentRoot() + "/Resources/" + path;
  for (const auto& ext : extensions) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(base + ext, ec)) return base + ext;
  }
  return std::nullopt;
}

std::optional<std::string> LoadText(const std::string& path) {
  auto file = FindFile(path, {".csv", ".txt", ".json", ".bytes"});
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace rb::resources
