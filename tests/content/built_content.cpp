/*
 * Checks whether names resolve to usable assets, and keeps a line of text for each that does not.
 * An Expect call counts the reference, asks the matching Has method and turns a false answer into
 * a miss under the referrer's name. Materials go one step deeper, down to their pictures, and
 * record misses of their own, so one bad reference can leave several lines. Resource lookups are
 * not handed root_, so the platform's content root has to point at the same folder before they
 * run.
 */
#include "built_content.h"

#include <stb_image.h>

#include "platform/content/content_error.h"
#include "platform/content/resources.h"
#include "platform/render/material.h"
#include "platform/scene/scene_file.h"

namespace content_check {
namespace {

const char* KindName(rb::AssetKind kind) {
  switch (kind) {
    case rb::AssetKind::Template: return "template";
    case rb::AssetKind::Material: return "material";
    case rb::AssetKind::AudioClip: return "sound clip";
    case rb::AssetKind::Texture: return "picture";
    case rb::AssetKind::Font: return "font";
    case rb::AssetKind::Text: return "text";
  }
  return "asset";
}

bool PictureDecodes(const std::string& path) {
  // stbi_info reads the size and channel count from the header without decoding pixels; the &&
  // order keeps it from running when no file was found.
  auto file = rb::resources::FindFile(path, {".png"});
  int w = 0, h = 0, channels = 0;
  return file && stbi_info(file->c_str(), &w, &h, &channels) && w > 0 && h > 0;
}

}  // namespace

bool BuiltContent::MaterialPicturesResolve(const std::string& text, const std::string& label) {
  rb::Material m;
  try {
    m = rb::ParseMaterial(text, label);
  } catch (const rb::DataError& e) {
    Miss(label, e.what());
    return false;
  }
  std::vector<std::string> pictures = m.skyFaces;
  for (const std::string* p : {&m.texture, &m.skyTexture})
    if (!p->empty()) pictures.push_back(*p);
  bool all = true;
  // Goes on after a miss, so one run lists every missing picture of the material.
  for (const auto& p : pictures) {
    if (PictureDecodes(p)) continue;
    Miss(label, std::string("picture \"") + p + "\" is missing");
    all = false;
  }
  return all;
}

bool BuiltContent::HasResource(const std::string& path, rb::AssetKind kind) {
  switch (kind) {
    case rb::AssetKind::Template: return rb::LoadTemplate(path) != nullptr;
    case rb::AssetKind::Texture: return PictureDecodes(path);
    case rb::AssetKind::Font: return rb::resources::LoadFile<rb::AssetKind::Font>(path) != nullptr;
    case rb::AssetKind::Text: return rb::resources::LoadTextAsset(path) != nullptr;
    case rb::AssetKind::AudioClip: return rb::resources::FindFile(path, {".wav", ".ogg"}).has_value();
    case rb::AssetKind::Material: {
      auto file = rb::resources::FindFile(path, {".mat.json"});
      auto text = file ? rb::resources::LoadTextAsset(path) : nullptr;
      // Without a text the answer rests on LoadMaterial alone; with one, the pictures must resolve
      // too.
      return rb::LoadMaterial(path) != nullptr && (!text || MaterialPicturesResolve(text->text, path));
    }
  }
  return false;
}

rb::AssetBundle* BuiltContent::Page(const std::string& page) {
  // The reference writes straight into the map, which owns the bundle for the life of this object.
  // A page that is absent or fails to open with a ContentError leaves the slot null, and the next
  // call tries again.
  auto& slot = pages_[page];
  if (!slot && std::filesystem::exists(root_ / "StreamingAssets" / page)) {
    try {
      slot = rb::AssetBundle::LoadFromFile((root_ / "StreamingAssets" / page).string());
    } catch (const rb::ContentError&) {
    }
  }
  return slot.get();
}

bool BuiltContent::HasPageAsset(const std::string& page, const std::string& name, rb::AssetKind kind) {
  rb::AssetBundle* bundle = Page(page);
  // Kinds other than template and material pass on Contains alone.
  if (!bundle || !bundle->Contains(name, kind)) return false;
  try {
    if (kind == rb::AssetKind::Template) return bundle->LoadTemplate(name) != nullptr;
    if (kind == rb::AssetKind::Material) return MaterialPicturesResolve(*bundle->LoadText(name, kind), bundle->Label(name, kind));
  } catch (const rb::DataError& e) {
    Miss(bundle->Label(name, kind), e.what());
    return false;
  }
  return true;
}

void BuiltContent::ExpectResource(const std::string& who, const std::string& path, rb::AssetKind kind) {
  ++checked_;
  if (!HasResource(path, kind)) Miss(who, std::string(KindName(kind)) + " \"" + path + "\" is missing");
}

void BuiltContent::ExpectPageAsset(const std::string& who, const std::string& page, const std::string& name,
                                   rb::AssetKind kind) {
  ++checked_;
  if (!HasPageAsset(page, name, kind))
    Miss(who, std::string(KindName(kind)) + " \"" + name + "\" is missing from page \"" + page + "\"");
}

std::string BuiltContent::Misses() const {
  std::string out;
  for (const auto& m : misses_) out += m + "\n";
  return out;
}

}  // namespace content_check
