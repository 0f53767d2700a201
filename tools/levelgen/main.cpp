// levelgen: builds the DidUdiv level layouts "Level1".."Level<count>" from the recipes
// in content/levels (chain.json and Level<N>.json) into level templates. Each level
// starts where the previous one ends. The same recipes always give the same bytes.
//
// The templates go to <out>/Resources/Prefabs/Level/ (where the game loads the level
// layouts asked of page "level") and to <pages>/level/ (the page's packed
// copy).
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "builder.h"
#include "chain_checks.h"
#include "common/file_out.h"
#include "common/json_read.h"
#include "recipe.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  CLI::App app{"Builds the DidUdiv level templates from their recipes."};
  std::string recipes, out, pages, manifest;
  app.add_option("--recipes", recipes, "folder of chain.json and Level<N>.json")->required();
  app.add_option("--out", out, "content folder the templates go into")->required();
  app.add_option("--pages", pages, "sources of the bundle pages; the level page's copies go to <pages>/level/ "
                                   "(default <out>/BundleSources)");
  app.add_option("--manifest", manifest,
                 "list of the files written; files a previous run listed and this one did not are removed");
  CLI11_PARSE(app, argc, argv);

  try {
    const levelgen::Chain chain = levelgen::LoadChain((fs::path(recipes) / "chain.json").string());
    std::vector<levelgen::BuiltLevel> levels;
    std::vector<std::string> files;
    levelgen::Frame start{chain.start, chain.heading, 0};
    for (int n = 1; n <= chain.count; ++n) {
      const std::string file = (fs::path(recipes) / ("Level" + std::to_string(n) + ".json")).string();
      const levelgen::LevelRecipe recipe = levelgen::LoadLevel(file, n, chain);
      levels.push_back(levelgen::BuildLevel(chain, recipe, start));
      files.push_back(file);
      start = levels.back().end;
    }
    levelgen::CheckChain(levels, files);

    // The page sources are packed into the bundles, so they need not ship beside them.
    const fs::path page_folder = (pages.empty() ? fs::path(out) / "BundleSources" : fs::path(pages)) / "level";
    std::map<std::string, std::string> written;
    double length = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
      const std::string name = "Level" + std::to_string(i + 1) + ".prefab.json";
      const std::string text = levels[i].root.ToJson().dump() + "\n";
      const std::vector<uint8_t> bytes(text.begin(), text.end());
      for (const fs::path& file : {fs::path(out) / "Resources/Prefabs/Level" / name, page_folder / name}) {
        content_tools::WriteIfChanged(file, bytes);
        written[fs::relative(file, out).generic_string()] = std::to_string(bytes.size()) + " bytes";
      }
      length += levels[i].length;
    }
    if (!manifest.empty()) {
      content_tools::WriteManifest(manifest, out, written);
      fs::last_write_time(manifest, fs::file_time_type::clock::now());  // the build's stamp of this step
    }
    std::cout << "levelgen: " << levels.size() << " levels, " << static_cast<long>(length) << " m of track\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "levelgen: " << e.what() << '\n';
    return 1;
  }
}
