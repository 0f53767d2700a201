// Test support for content: a content root of its own per test, with built-in
// resources and asset-bundle pages written on the spot.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/content/bundle_manifest.h"
#include "platform/content/bundle_writer.h"
#include "platform/core/paths.h"

namespace rb::test {

inline std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A 16-bit mono PCM WAV file of silence.
inline std::vector<unsigned char> WavBytes(float seconds) {
  const std::uint32_t rate = 22050;
  // Two bytes per sample: 0.5 seconds give 11025 samples and 22050 data bytes. The product is cut
  // to a whole sample count before doubling, so the byte count stays even.
  const std::uint32_t data = static_cast<std::uint32_t>(seconds * rate) * 2;
  std::vector<unsigned char> out;
  // Copies exactly four characters, so a tag needs all four, as in "fmt " with its space.
  auto text = [&](const char* s) { out.insert(out.end(), s, s + 4); };
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) { out.push_back(v & 0xff), out.push_back(v >> 8); };
  // The RIFF size leaves out its own tag and size field: 4 for WAVE, 24 for the format chunk and 8
  // for the data header make 36.
  text("RIFF"), u32(36 + data), text("WAVE");
  text("fmt "), u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  text("data"), u32(data);
  out.resize(out.size() + data, 0);
  return out;
}

inline const char* kSkyMaterial = R"({"skyTop": "#102030", "skyHorizon": "#405060", "skyBottom": "#708090"})";

inline const char* kTemplate = R"({"name": "Thing", "children": [{"name": "Part"}]})";

// A new content root for the test's lifetime; the process's root points at it.
class TempContent {
 public:
  // The old root is saved before the new one is set, so nested objects unwind to the right root
  // when destroyed in reverse order.
  TempContent() : previous_(rb::paths::ContentRoot()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "rb-content-XXXXXX").string();
    // mkdtemp replaces the X characters in pattern's own buffer and returns a pointer to it, so
    // root_ takes a copy before pattern goes out of scope.
    root_ = ::mkdtemp(pattern.data());
    rb::paths::SetContentRoot(root_);
  }
  ~TempContent() {
    rb::paths::SetContentRoot(previous_);
    std::filesystem::remove_all(root_);
  }
  // A copy would remove the same directory in its destructor while the other object still uses it.
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  const std::string& root() const { return root_; }
  std::string PageFile(const std::string& page) const { return root_ + "/StreamingAssets/" + page; }

  void Write(const std::string& relative, const std::vector<unsigned char>& bytes) const {
    const std::filesystem::path file = std::filesystem::path(root_) / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before a caller loads it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void Write(const std::string& relative, const std::string& text) const { Write(relative, Bytes(text)); }

  void WritePage(const std::string& page, std::vector<rb::BundleEntry> entries) const {
    Write("StreamingAssets/" + page, rb::WriteBundleArchive(std::move(entries), page));
  }
  // The main bundle `name` with the manifest of `pages`.
  void WriteMainBundle(std::vector<rb::AssetBundleManifest::Page> pages, const std::string& name = "Android") const {
    WritePage(name, {{"AssetBundleManifest.json", Bytes(rb::AssetBundleManifest(std::move(pages)).ToJson())}});
  }

 private:
  std::string previous_;
  std::string root_;
};

}  // namespace rb::test
