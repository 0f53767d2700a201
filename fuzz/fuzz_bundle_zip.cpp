// Bundle archives (a page fetched from the web is outside input): any bytes either open
// as a page whose every asset reads, or are refused with ContentError; a broken
// template inside is a DataError.
#include <cstddef>
#include <cstdint>

#include "platform/content/asset_bundle.h"
#include "platform/content/content_error.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    auto bundle = rb::AssetBundle::LoadFromMemory(rb::AssetBundle::Bytes(data, data + size), "fuzz");
    for (const auto& asset : bundle->GetAllAssetNames()) {
      (void)bundle->LoadText(asset);
      try {
        (void)bundle->LoadTemplate(asset);
      } catch (const rb::DataError&) {
      }
    }
  } catch (const rb::ContentError&) {
  }
  rb::World::Get().Reset();
  return 0;
}
