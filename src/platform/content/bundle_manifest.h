// The manifest of an asset-bundle build, kept as the asset "AssetBundleManifest" of the
// main bundle: every page, in build order, with the pages it needs loaded first.
//
//   {"pages": [{"name": "skybox", "dependencies": []},
//              {"name": "level", "dependencies": ["skybox"]}]}
//
// A page's list holds every page it needs, directly or not, each once, the ones needed
// by others first; loading them in list order is enough.
#pragma once

#include <string>
#include <vector>

namespace rb {

class AssetBundleManifest {
 public:
  struct Page {
    std::string name;
    std::vector<std::string> dependencies;
  };

  // Throws ContentError naming `label` for text that is no manifest, and for page
  // names that are no plain file names.
  static AssetBundleManifest Parse(const std::string& text, const std::string& label);
  // Throws ContentError for a page of the same name twice or a bad page name.
  explicit AssetBundleManifest(std::vector<Page> pages);
  AssetBundleManifest() = default;

  std::string ToJson() const;

  // Page names in manifest order.
  std::vector<std::string> GetAllAssetBundles() const;
  // The pages `page` needs, in load order; empty for a page the manifest lacks.
  const std::vector<std::string>& GetAllDependencies(const std::string& page) const;
  bool Contains(const std::string& page) const;
  const std::vector<Page>& pages() const { return pages_; }

 private:
  std::vector<Page> pages_;
};

// The asset name of the manifest inside the main bundle.
inline constexpr const char* kManifestAssetName = "AssetBundleManifest";

// A page name is a plain file name: not empty, no slash or backslash, not "." or "..".
bool IsPageName(const std::string& name);

}  // namespace rb
