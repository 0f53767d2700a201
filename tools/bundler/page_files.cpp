/*
 * Gathers the files of one page from several source roots into archive entries held in memory. The
 * roots are walked first and their file paths collected in a sorted map; only then are the files
 * read, so a path found under two roots stops the run before any content is loaded. The map also
 * fixes the order of the entries by name, whatever order the file system lists them in.
 */
#include "page_files.h"

#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace fs = std::filesystem;

namespace bundler {
namespace {

std::vector<unsigned char> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot open");
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error(file.string() + ": cannot read");
  return bytes;
}

// Expects a path relative to the page folder, since a dot folder further up would hide the whole
// page. Each component is tested, so ".cache/a.txt" is hidden by its folder.
bool Hidden(const fs::path& relative) {
  for (const auto& part : relative) {
    if (part.string().starts_with(".")) return true;
  }
  return false;
}

}  // namespace

std::vector<rb::BundleEntry> CollectPageFiles(const std::string& page, const std::vector<fs::path>& roots,
                                              std::vector<std::string>& inputs) {
  std::map<std::string, fs::path> found;  // archive path -> file
  for (const auto& root : roots) {
    if (fs::is_directory(root)) inputs.push_back(root.string());  // a new page folder reruns the packer
    const fs::path folder = root / page;
    // A root need not hold every page; a page found in no root yields an empty list, not an error.
    if (!fs::is_directory(folder)) continue;
    inputs.push_back(folder.string());
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
      const fs::path relative = item.path().lexically_relative(folder);
      if (Hidden(relative)) continue;
      if (item.is_directory()) {
        inputs.push_back(item.path().string());
        continue;
      }
      const std::string name = relative.generic_string();
      if (auto [it, added] = found.emplace(name, item.path()); !added) {
        throw std::runtime_error("page '" + page + "': " + name + " is both " + it->second.string() + " and " +
                                 item.path().string());
      }
    }
  }
  std::vector<rb::BundleEntry> entries;
  for (const auto& [name, file] : found) {
    inputs.push_back(file.string());
    entries.push_back({name, ReadFile(file)});
  }
  return entries;
}

}  // namespace bundler
