// Built-in resources: files under <content>/Resources/, addressed by slash path
// without extension ("Excels/balls", "Prefabs/Level/Level1") and by type. Templates
// load through rb::LoadTemplate (scene_file.h), materials through rb::LoadMaterial,
// audio clips through rb::AudioClip::Load; each of those keeps what it loaded.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/asset_types.h"

namespace rb::resources {

// Text of the first file found for the path with one of the text extensions
// (.csv, .txt, .json, .bytes), or nothing when there is none.
std::optional<std::string> LoadText(const std::string& path);
// Full file path of the resource with one of the given extensions (".png", ...), or
// nothing.
std::optional<std::string> FindFile(const std::string& path, const std::vector<std::string>& extensions);

// The text resource at `path`, read once per content root and shared afterwards;
// nullptr when there is none.
std::shared_ptr<const TextAsset> LoadTextAsset(const std::string& path);
// The picture (Sprite, Texture2D) or font resource at `path`, looked up once per
// content root and shared afterwards; nullptr when there is none.
template <AssetKind K>
std::shared_ptr<const ResourceFile<K>> LoadFile(const std::string& path);

extern template std::shared_ptr<const Sprite> LoadFile<AssetKind::Texture>(const std::string&);
extern template std::shared_ptr<const Font> LoadFile<AssetKind::Font>(const std::string&);

}  // namespace rb::resources
