/*
 * Opens a zip archive, indexes its entries by asset name and kind, and reads single entries when
 * asked. Both ways of loading end in Open, which builds the index; later lookups go through Find
 * and never search the archive by path. LoadBytes does the reading, and text and templates are
 * built on top of it. An asset that is not in the index gives an empty result, while an archive or
 * entry that cannot be read throws.
 */
#include "platform/content/asset_bundle.h"

#include <zip.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/content/content_error.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"

namespace rb {
namespace {

std::string ZipMessage(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // Copied into a string first, because zip_error_fini frees the text that zip_error_strerror
  // returns.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

}  // namespace

AssetBundle::AssetBundle(zip* archive, std::string name, Bytes memory)
    : zip_(archive), name_(std::move(name)), memory_(std::move(memory)) {}

AssetBundle::~AssetBundle() {
  // Closes without writing anything back. This runs before the members are destroyed, so an
  // archive read from memory still has its buffer here.
  if (zip_) zip_discard(zip_);
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& file) {
  int code = 0;
  zip* archive = zip_open(file.c_str(), ZIP_RDONLY, &code);
  if (!archive) throw ContentError(file + ": cannot open asset bundle: " + ZipMessage(code));
  return Open(archive, std::filesystem::path(file).filename().string(), {});
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(Bytes bytes, const std::string& name) {
  // The source reads the buffer in place, so the bundle keeps it.
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer; the vector remains its owner.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (!archive) {
    // A successful open hands the source to the archive. After a failed one it is still ours to
    // free.
    if (source) zip_source_free(source);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ContentError(name + ": cannot open asset bundle: " + text);
  }
  zip_error_fini(&error);
  // Moving the vector keeps its heap block, so the address given to libzip stays valid. A copy
  // here would leave the archive reading freed memory.
  return Open(archive, name, std::move(bytes));
}

std::unique_ptr<AssetBundle> AssetBundle::Open(zip* archive, std::string name, Bytes memory) {
  std::unique_ptr<AssetBundle> bundle(new AssetBundle(archive, std::move(name), std::move(memory)));
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* path = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    if (!path) continue;
    const std::string fileName = std::filesystem::path(path).filename().string();
    // Folders and files of no asset kind are not assets.
    if (auto asset = ParseAssetFileName(fileName)) {
      // Folders are dropped from the key and the first entry wins: with "a/Gate.wav" before
      // "b/Gate.ogg", the clip "Gate" is the .wav and the other cannot be reached.
      bundle->entries_.try_emplace({asset->name, asset->kind}, Entry{static_cast<unsigned long long>(i), fileName});
    }
  }
  return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& [key, entry] : entries_) {
    // The map sorts by name and then kind, so equal names are neighbours and comparing with the
    // last one is enough.
    if (names.empty() || names.back() != key.first) names.push_back(key.first);
  }
  return names;
}

const AssetBundle::Entry* AssetBundle::Find(const std::string& asset, AssetKind kind) const {
  auto it = entries_.find({asset, kind});
  return it == entries_.end() ? nullptr : &it->second;
}

bool AssetBundle::Contains(const std::string& asset, AssetKind kind) const { return Find(asset, kind) != nullptr; }

std::string AssetBundle::Label(const std::string& asset, AssetKind kind) const {
  const Entry* entry = Find(asset, kind);
  // For an asset the page lacks, the label uses the kind's first extension: clip "Gate" in page
  // "sfx" becomes "sfx/Gate.wav".
  return name_ + "/" + (entry ? entry->fileName : asset + ExtensionsOf(kind).front());
}

std::optional<AssetBundle::Bytes> AssetBundle::LoadBytes(const std::string& asset, AssetKind kind) const {
  const Entry* entry = Find(asset, kind);
  if (!entry) return std::nullopt;
  zip_stat_t stat;
  zip_file_t* file = nullptr;
  // The stated size has to be known, as the loop and both length checks below rely on it.
  if (zip_stat_index(zip_, entry->index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
    file = zip_fopen_index(zip_, entry->index, 0);
  }
  if (!file) throw ContentError(Label(asset, kind) + ": cannot read: " + zip_strerror(zip_));
  // Grows with the data that comes out rather than trusting the stated size: a broken
  // or hostile archive may claim gigabytes for a few bytes.
  Bytes bytes;
  std::string failure;
  std::vector<unsigned char> chunk(64 * 1024);
  // The <= allows one read beyond the stated size. With 10 bytes stated and 10 read, the next read
  // must return 0; if it returns more, the entry is reported as too long. The excess is at most
  // one chunk of 64 KiB.
  while (bytes.size() <= stat.size) {
    const zip_int64_t got = zip_fread(file, chunk.data(), chunk.size());
    if (got < 0) failure = zip_file_strerror(file);
    if (got <= 0) break;
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
  }
  zip_fclose(file);
  if (failure.empty() && bytes.size() < stat.size) failure = "archive entry is cut short";
  if (failure.empty() && bytes.size() > stat.size) failure = "archive entry is longer than it says";
  if (!failure.empty()) throw ContentError(Label(asset, kind) + ": cannot read: " + failure);
  return bytes;
}

std::optional<std::string> AssetBundle::LoadText(const std::string& asset, AssetKind kind) const {
  auto bytes = LoadBytes(asset, kind);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

const GameObject* AssetBundle::LoadTemplate(const std::string& asset) {
  // Template storage empties on a world reset; the handle then tests false.
  Ref<GameObject>& slot = templates_[asset];
  if (!slot) {
    auto text = LoadText(asset, AssetKind::Template);
    if (!text) return nullptr;
    const std::string label = Label(asset, AssetKind::Template);
    nlohmann::json doc;
    try {
      doc = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
      throw DataError(label + ": syntax error: " + e.what());
    }
    // If parsing or building throws, the slot stays empty and the next request starts over. The
    // cast is needed because the handle holds a non-const object; callers get it back as const.
    slot = const_cast<GameObject*>(BuildTemplate(doc, label));
  }
  return slot.get();
}

}  // namespace rb
