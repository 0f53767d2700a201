// Bundle manifests: any text either reads as a manifest that writes back to the same
// manifest, or is refused with ContentError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/content/bundle_manifest.h"
#include "platform/content/content_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rb::AssetBundleManifest manifest;
  try {
    manifest = rb::AssetBundleManifest::Parse(std::string(reinterpret_cast<const char*>(data), size), "Android");
  } catch (const rb::ContentError&) {
    return 0;
  }
  const auto again = rb::AssetBundleManifest::Parse(manifest.ToJson(), "Android");
  if (again.GetAllAssetBundles() != manifest.GetAllAssetBundles()) std::abort();
  for (const auto& page : manifest.GetAllAssetBundles()) {
    if (again.GetAllDependencies(page) != manifest.GetAllDependencies(page)) std::abort();
  }
  return 0;
}
