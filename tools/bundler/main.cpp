// bundler: packs the asset-bundle pages. Each page of content/Bundles/pages.json is one
// archive <out>/<page> made of content/Bundles/<page>/ and the generated sources in
// <generated>/<page>/ (sound clips, level copies); each platform name gets a main bundle
// <out>/<name> holding the manifest "AssetBundleManifest". Same inputs, same bytes; unchanged
// archives keep their timestamps, and files of pages no longer listed are removed.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "common/file_out.h"
#include "page_files.h"
#include "page_plan.h"
#include "platform/content/bundle_manifest.h"
#include "platform/content/bundle_writer.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  CLI::App app{"Packs the asset-bundle pages and the main bundles with their manifest."};
  std::string pages_path, sources, generated, out_dir, manifest_path, depfile;
  app.add_option("--pages", pages_path, "pages.json: platforms, pages and their dependencies")->required();
  app.add_option("--sources", sources, "folder of the committed page sources (<sources>/<page>/)")->required();
  app.add_option("--generated", generated, "folder of the generated page sources (<generated>/<page>/)")->required();
  app.add_option("--out", out_dir, "streaming-assets folder the archives go to")->required();
  app.add_option("--manifest", manifest_path, "list of the archives written, one per line");
  app.add_option("--depfile", depfile, "dependency file naming every input, for the build");
  CLI11_PARSE(app, argc, argv);

  try {
    const bundler::Plan plan = bundler::ReadPlan(pages_path);
    std::vector<std::string> inputs{pages_path};
    std::map<std::string, std::vector<unsigned char>> archives;  // file name -> bytes
    size_t assets = 0;
    for (const auto& page : plan.manifest.GetAllAssetBundles()) {
      auto entries = bundler::CollectPageFiles(page, {sources, generated}, inputs);
      if (entries.empty()) std::cout << "bundler: page '" << page << "' has no assets yet\n";
      assets += entries.size();
      archives[page] = rb::WriteBundleArchive(std::move(entries), page);
    }
    const std::string manifest = plan.manifest.ToJson();
    for (const auto& platform : plan.platforms) {
      archives[platform] = rb::WriteBundleArchive({{std::string(rb::kManifestAssetName) + ".json",
                                                    std::vector<unsigned char>(manifest.begin(), manifest.end())}},
                                                  platform);
    }

    fs::create_directories(out_dir);
    for (const auto& item : fs::directory_iterator(out_dir)) {
      if (!archives.count(item.path().filename().string())) fs::remove_all(item.path());
    }
    size_t total = 0;
    std::string listing;
    for (const auto& [name, bytes] : archives) {
      content_tools::WriteIfChanged(fs::path(out_dir) / name, bytes);
      total += bytes.size();
      listing += name + " " + std::to_string(bytes.size()) + "\n";
    }
    if (!manifest_path.empty()) {
      // Written every run: it is the build's stamp of this step.
      std::ofstream stamp(manifest_path, std::ios::binary | std::ios::trunc);
      stamp << listing;
      if (!stamp) throw std::runtime_error(manifest_path + ": cannot write");
      if (!depfile.empty()) content_tools::WriteDepfile(depfile, manifest_path, inputs);
    }
    std::cout << "bundler: " << plan.manifest.pages().size() << " pages, " << plan.platforms.size() << " main bundles, "
              << assets << " assets, " << total << " bytes\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "bundler: " << e.what() << '\n';
    return 1;
  }
}
