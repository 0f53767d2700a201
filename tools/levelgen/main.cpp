// levelgen: builds a mode's level layouts "Level1".."Level<count>" from the recipes in
// a folder (chain.json and Level<N>.json) into level templates. DidUdiv's levels
// start each where the previous one ends; Tessel's each stand on the chain's start.
// VozedOvud's, "Level1_Water".., stand on it too. Every level is checked before anything
// is written. The same recipes always give the same bytes.
//
// The templates go to <out>/Resources/Prefabs/Level/ and <pages>/level/ (DidUdiv: the
// game loads the level layouts asked of page "level" from the first, and the page is
// packed from the second), to <out>/Resources/Tessel/Level_Tessel/ (Tessel) or to
// <out>/Resources/VozedOvud/Prefabs/Level/ (VozedOvud).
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
#include "validate.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  CLI::App app{"Builds a mode's level templates from their recipes."};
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
    const levelgen::ModeKit& kit = *chain.kit;
    std::vector<levelgen::BuiltLevel> levels;
    std::vector<std::string> files;
    const levelgen::Frame first{chain.start, chain.heading, 0};
    levelgen::Frame start = first;
    for (int n = 1; n <= chain.count; ++n) {
      const std::string file = (fs::path(recipes) / ("Level" + std::to_string(n) + ".json")).string();
      const levelgen::LevelRecipe recipe = levelgen::LoadLevel(file, n, chain);
      levels.push_back(levelgen::BuildLevel(chain, recipe, start));
      levelgen::ValidateLevel(levels.back().root, kit, file);
      files.push_back(file);
      start = kit.chained ? levels.back().end : first;
    }
    levelgen::CheckChain(levels, files, kit.chained ? 2 : 0);

    std::vector<fs::path> folders = {fs::path(out) / kit.levelFolder};
    // The page sources are packed into the bundles, so they need not ship beside them.
    if (kit.levelPage) folders.push_back((pages.empty() ? fs::path(out) / "BundleSources" : fs::path(pages)) / "level");
    std::map<std::string, std::string> written;
    double length = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
      const std::string name = "Level" + std::to_string(i + 1) + kit.levelSuffix + ".prefab.json";
      const std::string text = levels[i].root.ToJson().dump() + "\n";
      const std::vector<uint8_t> bytes(text.begin(), text.end());
      for (const fs::path& folder : folders) {
        content_tools::WriteIfChanged(folder / name, bytes);
        written[fs::relative(folder / name, out).generic_string()] = std::to_string(bytes.size()) + " bytes";
      }
      length += levels[i].length;
    }
    if (!manifest.empty()) {
      content_tools::WriteManifest(manifest, out, written);
      fs::last_write_time(manifest, fs::file_time_type::clock::now());  // the build's stamp of this step
    }
    std::cout << "levelgen: " << levels.size() << " " << kit.name << " levels, " << static_cast<long>(length)
              << " m of track\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "levelgen: " << e.what() << '\n';
    return 1;
  }
}
