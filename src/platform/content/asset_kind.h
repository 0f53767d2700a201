// What an asset file holds, told by its extension. Built-in resources and asset-bundle
// pages use the same extensions: "Sky_Day.mat.json" is the material "Sky_Day",
// "Gate_2.1.wav" the audio clip "Gate_2.1".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

enum class AssetKind { Template, Material, AudioClip, Texture, Font, Text };

// Extensions of the kind, most usual first (".wav", ".ogg").
const std::vector<std::string>& ExtensionsOf(AssetKind kind);
// "audio clip", for messages.
std::string_view KindLabel(AssetKind kind);

struct AssetFileName {
  std::string name;  // without the kind's extension
  AssetKind kind;
};
// The asset a file name stands for; nothing for an extension no kind has.
std::optional<AssetFileName> ParseAssetFileName(std::string_view fileName);

}  // namespace rb
