// An asset-bundle page: a zip archive of asset files ("Sky_Day.mat.json",
// "Gate_2.1.wav", "Effect_Spray.prefab.json"), opened once and read asset by asset.
// Assets are addressed by name and kind (asset_kind.h). What was loaded from a page
// stays usable after the page is unloaded.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "platform/content/asset_kind.h"
#include "platform/core/object.h"

struct zip;

namespace rb {

class GameObject;

class AssetBundle {
 public:
  using Bytes = std::vector<unsigned char>;

  // Opens the page file; its name is the file's name. Throws ContentError naming the
  // file when it is missing or no page archive.
  static std::unique_ptr<AssetBundle> LoadFromFile(const std::string& file);
  // A page fetched into memory (web requests); `name` names it.
  static std::unique_ptr<AssetBundle> LoadFromMemory(Bytes bytes, const std::string& name);
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::string& name() const { return name_; }
  // Asset names, sorted, each once.
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(const std::string& asset, AssetKind kind) const;

  // The asset's file bytes; nothing when the page has no such asset. Throws
  // ContentError when the archive cannot be read.
  std::optional<Bytes> LoadBytes(const std::string& asset, AssetKind kind) const;
  std::optional<std::string> LoadText(const std::string& asset, AssetKind kind = AssetKind::Text) const;

  // The template asset, built once into template storage (its hooks never run);
  // nullptr when the page has none of that name. Throws DataError for a broken file.
  const GameObject* LoadTemplate(const std::string& asset);

  // The asset made by `decode(bytes, label)` on first request and shared afterwards
  // (materials, clips); nullptr when the page has no such asset or decode gives none.
  template <class T, class Decode>
  std::shared_ptr<const T> LoadShared(const std::string& asset, AssetKind kind, Decode&& decode);

  // "skybox/Sky_Day.mat.json", how messages name an asset of this page.
  std::string Label(const std::string& asset, AssetKind kind) const;

 private:
  AssetBundle(zip* archive, std::string name, Bytes memory);
  static std::unique_ptr<AssetBundle> Open(zip* archive, std::string name, Bytes memory);

  struct Entry {
    unsigned long long index;
    std::string fileName;
  };
  const Entry* Find(const std::string& asset, AssetKind kind) const;

  zip* zip_;
  std::string name_;
  Bytes memory_;  // the archive itself, for pages read from memory
  std::map<std::pair<std::string, AssetKind>, Entry> entries_;
  std::map<std::string, Ref<GameObject>> templates_;
  std::map<std::tuple<std::string, AssetKind, std::type_index>, std::shared_ptr<const void>> shared_;
};

template <class T, class Decode>
std::shared_ptr<const T> AssetBundle::LoadShared(const std::string& asset, AssetKind kind, Decode&& decode) {
  auto& slot = shared_[{asset, kind, std::type_index(typeid(T))}];
  if (!slot) {
    if (auto bytes = LoadBytes(asset, kind)) slot = std::shared_ptr<const T>(decode(*bytes, Label(asset, kind)));
  }
  return std::static_pointer_cast<const T>(slot);
}

}  // namespace rb
