// A content root for gameplay tests and benchmarks: the built content with the level
// layouts replaced by the two test levels of fixtures/TestLevels, chained as "Level1",
// "Level2", ... (odd numbers LevelA, even LevelB, each placed at the previous one's
// finish), plus the spare-ball pickup "Prop/Obj_ResetObj" and the effects "Effects/..."
// of fixtures/ where the built content has none; WaterContent: the built content with
// the VozedOvud levels of fixtures/WaterLevels ("Level1_Water", ...). No GoogleTest
// here, so that bench/ can use it too.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "platform/core/paths.h"

namespace gameplay_test {

namespace fs = std::filesystem;

// An absolute path (the build defines it): the links made below point into it, and
// __FILE__ is relative when the compiler cache rewrites paths.
inline fs::path FixtureDir() { return RB_GAMEPLAY_FIXTURE_DIR; }

// Links every entry of `from` into `to`, but those named in `except`.
inline void LinkAll(const fs::path& from, const fs::path& to, const std::set<std::string>& except) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    if (except.count(name)) continue;
    fs::create_symlink(entry.path(), to / name);
  }
}

// A throw-away content root, the content root while it lives: the fixtures below fill
// it with links into the built content and files of their own.
class ContentOverlay {
 public:
  explicit ContentOverlay(const std::string& prefix)
      : previous_(rb::paths::ContentRoot()),
        root_(fs::temp_directory_path() / (prefix + std::to_string(std::random_device{}()))) {}
  ~ContentOverlay() {
    rb::paths::SetContentRoot(previous_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  ContentOverlay(const ContentOverlay&) = delete;
  ContentOverlay& operator=(const ContentOverlay&) = delete;

  const fs::path& root() const { return root_; }

 protected:
  void Use() const { rb::paths::SetContentRoot(root_.string()); }

 private:
  std::string previous_;
  fs::path root_;
};

class TestContent : public ContentOverlay {
 public:
  // Where each test level's finish lies in its own space (the next level's origin).
  static constexpr float kEndA[2] = {16, 29};
  static constexpr float kEndB[2] = {29, 16};

  explicit TestContent(const fs::path& built, int levels = 60) : ContentOverlay("rb_gameplay_") {
    fs::create_directories(root() / "Resources" / "Prefabs" / "Level");
    LinkAll(built, root(), {"Resources"});
    LinkAll(built / "Resources", root() / "Resources", {"Prefabs", "Prop", "Effects"});
    if (fs::exists(built / "Resources" / "Prefabs")) {
      LinkAll(built / "Resources" / "Prefabs", root() / "Resources" / "Prefabs", {"Level", "TestLevels"});
    }
    fs::create_directory_symlink(FixtureDir() / "TestLevels", root() / "Resources" / "Prefabs" / "TestLevels");
    for (const char* folder : {"Prop", "Effects"}) {
      const fs::path made = built / "Resources" / folder;
      fs::create_directory_symlink(fs::exists(made) ? made : FixtureDir() / folder, root() / "Resources" / folder);
    }
    float x = 0, z = 0;
    for (int n = 1; n <= levels; ++n) {
      const bool a = n % 2 == 1;
      std::ofstream(root() / "Resources" / "Prefabs" / "Level" / ("Level" + std::to_string(n) + ".prefab.json"))
          << R"({"name": "Level)" << n << R"(", "template": "Prefabs/TestLevels/Level)" << (a ? "A" : "B")
          << R"(", "position": [)" << x << ", 0, " << z << "]}\n";
      x += a ? kEndA[0] : kEndB[0];
      z += a ? kEndA[1] : kEndB[1];
    }
    Use();
  }
};

// The built content, its VozedOvud levels taken from fixtures/WaterLevels.
class WaterContent : public ContentOverlay {
 public:
  explicit WaterContent(const fs::path& built) : ContentOverlay("rb_water_") {
    const fs::path prefabs = fs::path("Resources") / "VozedOvud" / "Prefabs";
    LinkAll(built, root(), {"Resources"});
    LinkAll(built / "Resources", root() / "Resources", {"VozedOvud"});
    LinkAll(built / "Resources" / "VozedOvud", root() / "Resources" / "VozedOvud", {"Prefabs"});
    LinkAll(built / prefabs, root() / prefabs, {"Level"});
    fs::create_directory_symlink(FixtureDir() / "WaterLevels", root() / prefabs / "Level");
    Use();
  }
};

}  // namespace gameplay_test
