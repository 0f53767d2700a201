/*
 * One table ties each asset kind to its file extensions, and both directions of lookup read it.
 * Order matters twice: kinds are tried from top to bottom, and the last row doubles as the
 * fallback.
 */
#include "platform/content/asset_kind.h"

#include <array>
#include <utility>

namespace rb {
namespace {

// Compound extensions come before ".json" so that "X.mat.json" is a material.
const std::array<std::pair<AssetKind, std::vector<std::string>>, 6>& Table() {
  static const std::array<std::pair<AssetKind, std::vector<std::string>>, 6> table{{
      {AssetKind::Template, {".prefab.json"}},
      {AssetKind::Material, {".mat.json"}},
      {AssetKind::AudioClip, {".wav", ".ogg"}},
      {AssetKind::Texture, {".png"}},
      {AssetKind::Font, {".ttf", ".ttc", ".otf"}},
      {AssetKind::Text, {".csv", ".txt", ".json", ".bytes"}},
  }};
  return table;
}

}  // namespace

const std::vector<std::string>& ExtensionsOf(AssetKind kind) {
  for (const auto& [k, extensions] : Table()) {
    if (k == kind) return extensions;
  }
  // A kind without a row gets the last row's extensions, those of Text, so the result is never
  // empty.
  return Table().back().second;
}

std::string_view KindLabel(AssetKind kind) {
  switch (kind) {
    case AssetKind::Template: return "template";
    case AssetKind::Material: return "material";
    case AssetKind::AudioClip: return "audio clip";
    case AssetKind::Texture: return "texture";
    case AssetKind::Font: return "font";
    case AssetKind::Text: return "text";
  }
  return "asset";
}

std::optional<AssetFileName> ParseAssetFileName(std::string_view fileName) {
  for (const auto& [kind, extensions] : Table()) {
    for (const auto& ext : extensions) {
      // The strict > demands a name before the extension: ".wav" alone is no asset.
      // "Sky_Day.mat.json" has 16 characters, less 9 for ".mat.json" leaves "Sky_Day". Case
      // counts, so "Gate.WAV" matches nothing.
      if (fileName.size() > ext.size() && fileName.ends_with(ext)) {
        return AssetFileName{std::string(fileName.substr(0, fileName.size() - ext.size())), kind};
      }
    }
  }
  return std::nullopt;
}

}  // namespace rb
