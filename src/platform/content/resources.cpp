/*
 * Finds files under the Resources folder of the content root by trying extensions in turn.
 * LoadTextAsset and LoadFile take a slot from a cache kept per asset type and fill it when it is
 * empty, while LoadText and FindFile go to the disk on each call.
 */
#include "platform/content/resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "platform/core/paths.h"

namespace rb::resources {
namespace {

// Shared assets by content root and path: tests and tools switch roots, and a path
// under one root says nothing about another.
template <class T>
std::shared_ptr<const T>& CacheSlot(const std::string& path) {
  // Each T gets its own map. References into a std::map survive later inserts, so a caller can
  // fill the slot after more lookups.
  static std::map<std::pair<std::string, std::string>, std::shared_ptr<const T>> cache;
  return cache[{paths::ContentRoot(), path}];
}

}  // namespace

std::optional<std::string> FindFile(const std::string& path, const std::vector<std::string>& extensions) {
  // Resource paths are relative and never climb out of the resource folder.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return std::nullopt;
  const std::string base = paths::ContentRoot() + "/Resources/" + path;
  // The first extension with a file wins. A file system error counts as no file, because the
  // error_code form does not throw.
  for (const auto& ext : extensions) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(base + ext, ec)) return base + ext;
  }
  return std::nullopt;
}

std::optional<std::string> LoadText(const std::string& path) {
  auto file = FindFile(path, ExtensionsOf(AssetKind::Text));
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::shared_ptr<const TextAsset> LoadTextAsset(const std::string& path) {
  auto& slot = CacheSlot<TextAsset>(path);
  // A failed lookup leaves the slot empty, so a file added later is found by the next call.
  if (!slot) {
    if (auto text = LoadText(path)) {
      slot = std::make_shared<const TextAsset>(
          TextAsset{std::filesystem::path(path).filename().string(), std::move(*text)});
    }
  }
  return slot;
}

template <AssetKind K>
std::shared_ptr<const ResourceFile<K>> LoadFile(const std::string& path) {
  auto& slot = CacheSlot<ResourceFile<K>>(path);
  if (!slot) {
    if (auto file = FindFile(path, ExtensionsOf(K))) {
      // Only the two paths are stored; the file's contents are not read here.
      slot = std::make_shared<const ResourceFile<K>>(ResourceFile<K>{path, std::move(*file)});
    }
  }
  return slot;
}

template std::shared_ptr<const Sprite> LoadFile<AssetKind::Texture>(const std::string&);
template std::shared_ptr<const Font> LoadFile<AssetKind::Font>(const std::string&);

}  // namespace rb::resources
