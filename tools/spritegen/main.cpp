// spritegen: renders every sprite of the art recipes to PNG under <out>/Resources/.
// Same recipes, same font, same binary: the same bytes, whatever the thread count.
#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <map>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "art_book.h"
#include "common/file_out.h"
#include "png_file.h"

namespace fs = std::filesystem;
using namespace spritegen;

// Plans all sprites from the recipes, renders and encodes them on a pool of threads, then writes
// the results from the main thread. Planning yields a fixed job list, and each job has its own
// slot for PNG bytes and error text, so results do not depend on which worker finishes first.
// Files are written only after every job has succeeded; an exception ends the run with a message
// and exit code 1.
int main(int argc, char** argv) {
  CLI::App app{"Renders the game's sprites and label images from the art recipes."};
  std::string art_dir, font_path, out_dir, manifest_path;
  // hardware_concurrency may return 0 when the count is unknown.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  app.add_option("--art", art_dir, "folder with palette.json, symbols.json, sprites.json, balls.json, labels.json, skies.json")->required();
  app.add_option("--font", font_path, "TrueType font for labels")->required();
  app.add_option("--out", out_dir, "content folder; images go to <out>/Resources/<path>.png")->required();
  app.add_option("--manifest", manifest_path, "list of the files written, one per line");
  app.add_option("--threads", threads, "render threads");
  std::string depfile;
  app.add_option("--depfile", depfile, "Makefile-style list of the inputs read, for the manifest as target");
  CLI11_PARSE(app, argc, argv);

  try {
    const Font font(font_path);
    const SpritePlan plan = PlanSprites(art_dir, font);
    const std::vector<SpriteJob>& jobs = plan.jobs;
    // Sized before the threads start and not resized after, so workers can fill different slots
    // without a lock.
    std::vector<std::vector<uint8_t>> pngs(jobs.size());
    std::vector<std::string> errors(jobs.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < std::max(1u, threads); ++t) {
      workers.emplace_back([&] {
        // The atomic counter gives each index to exactly one worker; a worker stops at the first
        // index past the end.
        for (size_t i = next++; i < jobs.size(); i = next++) {
          try {
            pngs[i] = EncodePng(jobs[i].width, jobs[i].height, jobs[i].render());
          } catch (const std::exception& e) {
            // An exception that left the thread function would terminate the process, so it is
            // kept as text until the join.
            errors[i] = e.what();
          }
        }
      });
    }
    for (auto& w : workers) w.join();
    // Report the first failing sprite in recipe order, so the message does not depend on timing.
    for (const auto& e : errors)
      if (!e.empty()) throw std::runtime_error(e);

    // An ordered map, so the entries are sorted by path rather than by job order.
    std::map<std::string, std::string> manifest;
    size_t total = 0;
    for (size_t i = 0; i < jobs.size(); ++i) {
      const std::string rel = "Resources/" + jobs[i].path + ".png";
      content_tools::WriteIfChanged(fs::path(out_dir) / rel, pngs[i]);
      total += pngs[i].size();
      manifest[rel] = std::to_string(jobs[i].width) + "x" + std::to_string(jobs[i].height) + "\t" + std::to_string(pngs[i].size());
    }
    if (!manifest_path.empty()) content_tools::WriteManifest(manifest_path, out_dir, manifest);
    if (!depfile.empty()) {
      std::vector<std::string> inputs = plan.inputs;
      inputs.push_back(font_path);
      content_tools::WriteDepfile(depfile, manifest_path, inputs);
    }
    std::cout << "spritegen: " << jobs.size() << " images, " << total << " bytes\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "spritegen: " << e.what() << '\n';
    return 1;
  }
}
