// Content the game cannot run without, damaged: the start-up ends with status 1 and a
// message naming the file and the line, instead of a game that goes on unusable.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/content/bundle_writer.h"

namespace fs = std::filesystem;

namespace {

struct BrokenContent {
  const char* name;
  // Damages the copy of the built content at `root`.
  void (*damage)(const fs::path& root);
  const char* expected;  // in the message on stderr
};

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void WriteMainBundles(const fs::path& root, const std::string& manifest) {
  const std::string page = "AssetBundleManifest.json";
  for (const char* main : {"Android", "StandaloneWindows64"}) {
    const auto bytes = rb::WriteBundleArchive({{page, {manifest.begin(), manifest.end()}}}, main);
    std::ofstream(root / "StreamingAssets" / main, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

const BrokenContent kCases[] = {
    {"TableWithOpenQuote",
     [](const fs::path& root) {
       WriteFile(root / "Resources/Excels/skys.csv",
                 "id,name,is_unlock,unlock_type,unlock_price\nid,name,x,y,z\n0,Sky_Day,True,0,0\n1,\"Sky_Sunset,False,0,400\n");
     },
     "Excels/skys.csv line 4"},
    {"TableMissing", [](const fs::path& root) { fs::remove(root / "Resources/Excels/skys.csv"); },
     "Excels/skys.csv: table not found"},
    {"ManifestCutShort", [](const fs::path& root) { WriteMainBundles(root, "{\"pages\": [\n  {\"name\": "); },
     "Android/AssetBundleManifest: syntax error: [json.exception.parse_error.101] parse error at line 2"},
    {"ManifestWithoutPages", [](const fs::path& root) { WriteMainBundles(root, "{\"page\": []}"); },
     "Android/AssetBundleManifest: expects an object"},
};

class BrokenContentStart : public ::testing::TestWithParam<BrokenContent> {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("rb_broken_content_" + std::to_string(::getpid()) + "_" + GetParam().name);
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(RB_CONTENT_DIR, root_ / "content", fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Starts the DidUdiv mode on the content; its exit status, stderr in `errors_`.
  int Start() {
    const fs::path err = root_ / "stderr.txt";
    // What is checked is the exit status: a leak report of a sanitized game (its
    // libraries keep what they allocated) would replace it.
    const std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 \"") + RB_GAME_BINARY + "\" --headless --scene sceneMain_Sky --set isOpenAd=false" +
                            " --content \"" + (root_ / "content").string() + "\" --data-dir \"" +
                            (root_ / "data").string() + "\" --seconds 20 > /dev/null 2> \"" + err.string() + "\"";
    const int status = std::system(cmd.c_str());
    std::ifstream in(err);
    errors_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path root_;
  std::string errors_;
};

TEST_P(BrokenContentStart, EndsTheStartUpWithStatusOneNamingTheFile) {
  GetParam().damage(root_ / "content");
  EXPECT_EQ(Start(), 1) << errors_;
  EXPECT_NE(errors_.find(std::string("rollingball: ") + GetParam().expected), std::string::npos) << errors_;
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenContentStart, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
