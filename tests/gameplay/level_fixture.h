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

class TestContent {
 public:
  // Where each test level's finish lies in its own space (the next level's origin).
  static constexpr float kEndA[2] = {16, 29};
  static constexpr float kEndB[2] = {29, 16};

  explicit TestContent(const fs::path& built, int levels = 60)
      : previous_(rb::paths::ContentRoot()),
        root_(fs::temp_directory_path() / ("rb_gameplay_" + std::to_string(std::random_device{}()))) {
    fs::create_directories(root_ / "Resources" / "Prefabs" / "Level");
    LinkAll(built, root_, {"Resources"});
    LinkAll(built / "Resources", root_ / "Resources", {"Prefabs", "Prop", "Effects"});
    if (fs::exists(built / "Resources" / "Prefabs")) {
      LinkAll(built / "Resources" / "Prefabs", root_ / "Resources" / "Prefabs", {"Level", "TestLevels"});
    }
    fs::create_directory_symlink(FixtureDir() / "TestLevels", root_ / "Resources" / "Prefabs" / "TestLevels");
    for (const char* folder : {"Prop", "Effects"}) {
      const fs::path made = built / "Resources" / folder;
      fs::create_directory_symlink(fs::exists(made) ? made : FixtureDir() / folder, root_ / "Resources" / folder);
    }
    float x = 0, z = 0;
    for (int n = 1; n <= levels; ++n) {
      const bool a = n % 2 == 1;
      std::ofstream(root_ / "Resources" / "Prefabs" / "Level" / ("Level" + std::to_string(n) + ".prefab.json"))
          << R"({"name": "Level)" << n << R"(", "template": "Prefabs/TestLevels/Level)" << (a ? "A" : "B")
          << R"(", "position": [)" << x << ", 0, " << z << "]}\n";
      x += a ? kEndA[0] : kEndB[0];
      z += a ? kEndA[1] : kEndB[1];
    }
    rb::paths::SetContentRoot(root_.string());
  }
  ~TestContent() {
    rb::paths::SetContentRoot(previous_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  TestContent(const TestContent&) = delete;
  TestContent& operator=(const TestContent&) = delete;

  const fs::path& root() const { return root_; }

 private:
  std::string previous_;
  fs::path root_;
};

// The built content, its VozedOvud levels taken from fixtures/WaterLevels.
class WaterContent {
 public:
  explicit WaterContent(const fs::path& built)
      : previous_(rb::paths::ContentRoot()),
        root_(fs::temp_directory_path() / ("rb_water_" + std::to_string(std::random_device{}()))) {
    LinkAll(built, root_, {"Resources"});
    LinkAll(built / "Resources", root_ / "Resources", {"VozedOvud"});
    LinkAll(built / "Resources" / "VozedOvud", root_ / "Resources" / "VozedOvud", {"Prefabs"});
    LinkAll(built / "Resources" / "VozedOvud" / "Prefabs", root_ / "Resources" / "VozedOvud" / "Prefabs", {"Level"});
    fs::create_directory_symlink(FixtureDir() / "WaterLevels", root_ / "Resources" / "VozedOvud" / "Prefabs" / "Level");
    rb::paths::SetContentRoot(root_.string());
  }
  ~WaterContent() {
    rb::paths::SetContentRoot(previous_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  WaterContent(const WaterContent&) = delete;
  WaterContent& operator=(const WaterContent&) = delete;

 private:
  std::string previous_;
  fs::path root_;
};

}  // namespace gameplay_test
