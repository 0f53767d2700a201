// The asset types the content module hands out itself. Templates are scene objects
// (scene_file.h); materials and audio clips are made from their files by the render
// and audio modules.
#pragma once

#include <string>

#include "platform/content/asset_kind.h"

namespace rb {

// A text resource: CSV table, JSON, plain text.
struct TextAsset {
  std::string name;  // the file name without extension
  std::string text;
};

// A file resource that widgets and the renderer take by resource path.
template <AssetKind K>
struct ResourceFile {
  std::string path;  // resource path without extension ("UGUI/UI_Images/Public/KeyOn")
  std::string file;  // the file on disk
};

using Sprite = ResourceFile<AssetKind::Texture>;
using Texture2D = Sprite;
using Font = ResourceFile<AssetKind::Font>;

}  // namespace rb
