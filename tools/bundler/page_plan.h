// The bundle build's plan, read from content/Bundles/pages.json: the main bundles to
// make (one per platform name) and the pages with the pages each depends on.
//
//   {"platforms": ["Android", "StandaloneWindows64"],
//    "pages": [{"name": "skybox"}, {"name": "level", "dependencies": ["skybox"]}]}
#pragma once

#include <string>
#include <vector>

#include "platform/content/bundle_manifest.h"

namespace bundler {

struct Plan {
  std::vector<std::string> platforms;
  // Each page's dependencies are completed: every page it needs, directly or not, each
  // once, the needed ones first.
  rb::AssetBundleManifest manifest;
};

// Throws content_tools::RecipeError naming the file and the place: unknown keys, a page
// twice, a dependency on no listed page, a cycle, a platform named like a page.
Plan ReadPlan(const std::string& path);

}  // namespace bundler
