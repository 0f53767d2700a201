// soundgen: synthesises every sound clip of the three modes' sound pages as 16-bit
// 44.1 kHz WAV under <out>/BundleSources/<page>/<clip name>.wav (effects mono, music
// stereo). Fixed seeds: the same recipes give the same bytes.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <map>
#include <thread>

#include <CLI/CLI.hpp>

#include "common/file_out.h"
#include "effects.h"
#include "music.h"
#include "synth.h"
#include "wav_file.h"

namespace fs = std::filesystem;
using namespace soundgen;
using content_tools::Json;

namespace {

// One clip to render. `json` points into the sounds or music document held by main, so both
// documents must outlive the workers and the writing loop.
struct Recipe {
  const Json* json;
  bool music;
  std::string where;
};

}  // namespace

// Gathers effects and music into one list, renders it in parallel, then writes the results in list
// order on this thread. A recipe that fails to render stops the run before the first file is
// written. The path checks come later, clip by clip, so files written before such a failure stay.
int main(int argc, char** argv) {
  CLI::App app{"Synthesises the game's sound effects and music loops from the art recipes."};
  std::string art_dir, out_dir, manifest_path;
  app.add_option("--art", art_dir, "folder with sounds.json and music.json")->required();
  app.add_option("--out", out_dir, "output folder; clips go to <out>/BundleSources/<page>/<name>.wav")->required();
  app.add_option("--manifest", manifest_path, "list of the files written, one per line");
  // Returns from main on a bad command line or a help request, before a recipe is loaded.
  CLI11_PARSE(app, argc, argv);

  try {
    const Json sounds = content_tools::LoadJsonFile(art_dir + "/sounds.json");
    const Json music = content_tools::LoadJsonFile(art_dir + "/music.json");
    content_tools::CheckKeys(sounds, {"pages", "clips"}, "sounds.json");
    content_tools::CheckKeys(music, {"tracks"}, "music.json");
    std::map<std::string, std::string> pages;  // set -> sound page
    for (const auto& [set, page] : content_tools::Need(sounds, "pages", "sounds.json").items())
      pages[set] = content_tools::String(page, "sounds.json: pages." + set);

    std::vector<Recipe> recipes;
    for (const auto& c : content_tools::Need(sounds, "clips", "sounds.json"))
      recipes.push_back({&c, false, "sounds.json: " + c.value("name", std::string("clip ") + std::to_string(recipes.size()))});
    for (const auto& t : content_tools::Need(music, "tracks", "music.json"))
      recipes.push_back({&t, true, "music.json: " + t.value("name", std::string("track"))});

    // Sized before the threads start: each worker writes only to the slot of the index it took,
    // which needs no lock and no reallocation.
    std::vector<Clip> clips(recipes.size());
    std::vector<std::string> errors(recipes.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the count is unknown, hence at least one worker.
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t) {
      workers.emplace_back([&] {
        // The atomic increment gives each index to one worker, and a long clip holds up only the
        // thread that took it.
        for (size_t i = next++; i < recipes.size(); i = next++) {
          try {
            clips[i] = recipes[i].music ? RenderMusic(*recipes[i].json, recipes[i].where) : RenderEffect(*recipes[i].json, recipes[i].where);
          } catch (const std::exception& e) {
            // An exception leaving a thread function would end the process through std::terminate,
            // so its text is kept for the main thread.
            errors[i] = e.what();
          }
        }
      });
    }
    for (auto& w : workers) w.join();
    // Searched in recipe order, so the failure reported doesn't depend on which thread finished
    // first.
    for (const auto& e : errors)
      if (!e.empty()) throw std::runtime_error(e);

    std::map<std::string, std::string> manifest;  // path -> description; also catches duplicates
    size_t total = 0;
    for (size_t i = 0; i < recipes.size(); ++i) {
      // A clip without "sets" goes to the page of each known set.
      std::vector<std::string> sets;
      if (recipes[i].json->contains("sets"))
        for (const auto& s : recipes[i].json->at("sets")) sets.push_back(content_tools::String(s, recipes[i].where + ".sets"));
      else
        for (const auto& [set, page] : pages) sets.push_back(set);
      const std::vector<uint8_t> wav = EncodeWav(clips[i].samples, clips[i].channels);
      for (const auto& set : sets) {
        // Must come before pages[set] below, which would add an empty page for an unknown set.
        if (!pages.count(set)) content_tools::Fail(recipes[i].where, "no sound page for set \"" + set + "\"");
        const std::string rel = "BundleSources/" + pages[set] + "/" + clips[i].name + ".wav";
        if (clips[i].name.find('/') != std::string::npos || !content_tools::IsContainedPath(rel))
          content_tools::Fail(recipes[i].where, "clip name and page must be plain file names");
        // Checked before the write, so a clash can't overwrite the earlier clip. Two sets that
        // share a page also clash here.
        if (manifest.count(rel)) content_tools::Fail(recipes[i].where, "a second clip at " + rel);
        content_tools::WriteIfChanged(fs::path(out_dir) / rel, wav);
        total += wav.size();
        // Samples are interleaved: 88200 of them in stereo are 44100 frames, or 1 second.
        const double seconds = static_cast<double>(clips[i].samples.size()) / clips[i].channels / kSampleRate;
        manifest[rel] = std::to_string(clips[i].channels) + "ch\t" + std::to_string(seconds).substr(0, 6) + "s\t" + std::to_string(wav.size());
      }
    }
    if (!manifest_path.empty()) content_tools::WriteManifest(manifest_path, out_dir, manifest);
    std::cout << "soundgen: " << manifest.size() << " clips, " << total << " bytes\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "soundgen: " << e.what() << '\n';
    return 1;
  }
}
