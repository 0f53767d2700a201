/*
 * Writes the builders' results to disk, touching a file only when its bytes differ. The manifest
 * and the depfile are built as text in memory and go through the same compare-and-write step as
 * other output. The manifest of the last run doubles as the list of files to clean up.
 */
#include "common/file_out.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace content_tools {

bool IsContainedPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  // Whole components are compared, so "a..b" passes and "a/../b" does not.
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") return false;
  return true;
}

void WriteIfChanged(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  {
    // The inner block closes the reading stream before the same path is opened for writing.
    std::ifstream in(path, std::ios::binary);
    if (in) {
      const std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (old == bytes) return;
    }
  }
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error(path.string() + ": cannot write");
}

void WriteManifest(const std::string& manifest_path, const std::filesystem::path& out_dir,
                   const std::map<std::string, std::string>& files) {
  // The old manifest must be read before it is replaced below. On a first run it does not open,
  // the loop ends at once and nothing is deleted.
  std::ifstream previous(manifest_path, std::ios::binary);
  for (std::string line; std::getline(previous, line);) {
    const std::string path = line.substr(0, line.find('\t'));
    if (!files.count(path) && IsContainedPath(path)) std::filesystem::remove(out_dir / path);
  }
  std::string text;
  for (const auto& [path, details] : files) text += path + "\t" + details + "\n";
  WriteIfChanged(manifest_path, std::vector<uint8_t>(text.begin(), text.end()));
}

void WriteDepfile(const std::string& path, const std::string& target, const std::vector<std::string>& inputs) {
  auto escape = [](const std::string& s) {
    std::string out;
    for (char c : s) {
      if (c == ' ' || c == '#') out += '\\';
      if (c == '$') out += '$';
      out += c;
    }
    return out;
  };
  std::string text = escape(target) + ":";
  for (const auto& input : inputs) text += " \\\n  " + escape(std::filesystem::absolute(input).lexically_normal().string());
  text += "\n";
  WriteIfChanged(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace content_tools
