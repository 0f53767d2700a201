// The level generator as the build runs it: the same recipes give the same bytes, and
// a recipe that would make an unplayable or broken level is refused with the file,
// the section and the reason.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/content/asset_bundle.h"

namespace {

namespace fs = std::filesystem;

// The build puts the tools next to the content folder (both under <build>/bin).
fs::path Tool(const std::string& name) { return fs::path(RB_CONTENT_DIR).parent_path() / name; }
// The committed recipes (tests/data/../../content/levels).
fs::path Recipes() { return fs::path(RB_TEST_DATA_DIR).parent_path().parent_path() / "content" / "levels"; }

// Returns the bytes unchanged, as the comparisons need. A file that cannot be opened gives an
// empty string, so a missing file shows up as a difference in content.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Maps each file's path relative to `root` to its bytes, so trees written to different folders
// compare equal when names and contents match. Folders themselves are not recorded.
std::map<std::string, std::string> ReadTree(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = Read(e.path());
  }
  return files;
}

// Runs the real levelgen program on a folder of recipes and judges it by its exit status, its
// error text and the files it leaves. Each test has a temporary folder of its own: recipes written
// by a test go into "recipes", and the output folders beside it are left for the tool to create.
class Levelgen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    root_ = fs::temp_directory_path() / ("rb_levelgen_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so a folder left by an interrupted run could carry this very
    // name.
    fs::remove_all(root_);
    fs::create_directories(root_ / "recipes");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Exit status; stderr in `errors_`.
  int Run(const fs::path& recipes, const fs::path& out) {
    // Kept beside the output folders and not inside one, or ReadTree would count it as a generated
    // file.
    const fs::path err = root_ / "stderr.txt";
    // The paths are quoted so that spaces in them survive the shell. Standard output is dropped;
    // only the error text is examined.
    const std::string cmd = "\"" + Tool("levelgen").string() + "\" --recipes \"" + recipes.string() + "\" --out \"" +
                            out.string() + "\" >/dev/null 2>\"" + err.string() + "\"";
    const int status = std::system(cmd.c_str());
    errors_ = Read(err);
    // std::system returns a wait status from which the exit code must be extracted. A run that did
    // not exit normally gives -1, which matches neither the 0 of success nor the 1 of a refusal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Replaces any earlier file of that name. The temporary stream closes at the end of the
  // statement, so the text is complete on disk before Run starts the tool.
  void Write(const std::string& file, const std::string& text) const {
    std::ofstream(root_ / "recipes" / file, std::ios::binary) << text;
  }

  fs::path root_;
  std::string errors_;
};

TEST_F(Levelgen, TheCommittedRecipesGiveTheBuildsLevelsByteForByte) {
  ASSERT_EQ(Run(Recipes(), root_ / "a"), 0) << errors_;
  // A second run into another folder: output that depended on anything but the recipes, such as
  // the order of a hash table or the clock, could differ between the two.
  ASSERT_EQ(Run(Recipes(), root_ / "b"), 0) << errors_;
  const auto a = ReadTree(root_ / "a");
  // Two files for each of the 51 levels: the template the game loads and the copy meant for the
  // page.
  EXPECT_EQ(a.size(), 2u * 51);
  EXPECT_EQ(a, ReadTree(root_ / "b"));
  // The build ships the templates and packs the page copies into page "level".
  const auto page = rb::AssetBundle::LoadFromFile(RB_CONTENT_DIR "/StreamingAssets/level");
  for (const auto& [path, text] : a) {
    const fs::path file(path);
    // Page copies are not shipped as files, so they are compared with the text inside the bundle.
    // The asset's name is the file name up to its first dot: "Level7.prefab.json" is looked up as
    // "Level7".
    if (path.starts_with("BundleSources/level/"))
      EXPECT_EQ(page->LoadText(file.filename().string().substr(0, file.filename().string().find('.')), rb::AssetKind::Template)
                    .value_or(""),
                text)
          << path;
    else
      EXPECT_EQ(Read(fs::path(RB_CONTENT_DIR) / path), text) << path;
  }
}

TEST_F(Levelgen, TheCommittedTesselRecipesGiveTheBuildsLevelsByteForByte) {
  // Each mode's recipes form a complete folder with a chain.json of its own, so the subfolder is
  // passed as the whole input.
  ASSERT_EQ(Run(Recipes() / "Tessel", root_ / "a"), 0) << errors_;
  ASSERT_EQ(Run(Recipes() / "Tessel", root_ / "b"), 0) << errors_;
  const auto a = ReadTree(root_ / "a");
  EXPECT_EQ(a.size(), 50u) << "plain resources only: Tessel's levels are in no page";
  EXPECT_EQ(a, ReadTree(root_ / "b"));
  for (const auto& [path, text] : a) {
    // With the count above, this shows that all 50 files are templates of this mode and none is a
    // page copy.
    EXPECT_TRUE(path.starts_with("Resources/Tessel/Level_Tessel/Level")) << path;
    EXPECT_EQ(Read(fs::path(RB_CONTENT_DIR) / path), text) << path;
  }
}

TEST_F(Levelgen, TheCommittedVozedOvudRecipesGiveTheBuildsLevelsByteForByte) {
  ASSERT_EQ(Run(Recipes() / "VozedOvud", root_ / "a"), 0) << errors_;
  ASSERT_EQ(Run(Recipes() / "VozedOvud", root_ / "b"), 0) << errors_;
  const auto a = ReadTree(root_ / "a");
  EXPECT_EQ(a.size(), 20u) << "plain resources only: the page manager reads VozedOvud's levels from there";
  EXPECT_EQ(a, ReadTree(root_ / "b"));
  for (const auto& [path, text] : a) {
    EXPECT_TRUE(path.starts_with("Resources/VozedOvud/Prefabs/Level/Level")) << path;
    // These levels carry a suffix after the number, as in "Level7_Water.prefab.json", and a file
    // without it fails.
    EXPECT_TRUE(path.ends_with("_Water.prefab.json")) << path;
    EXPECT_EQ(Read(fs::path(RB_CONTENT_DIR) / path), text) << path;
  }
}

TEST_F(Levelgen, AnUnplayableOrBrokenRecipeIsRefusedSayingWhereAndWhy) {
  // Two levels: the second one is the case.
  std::string chain = Read(Recipes() / "chain.json");
  // The number 11 is the length of the text "count": 51 with its quotes. The rest of the real
  // chain stays, so only the number of levels differs from what the build uses.
  chain.replace(chain.find("\"count\": 51"), 11, "\"count\": 2");
  Write("chain.json", chain);
  // A valid first level: it starts on 20 m where 9 are required and ends on 10 m where 6 are, so a
  // refusal has to come from the second.
  Write("Level1.json", R"({"title": "One", "theme": "meadow", "sections": [{"straight": 20}, {"straight": 10}]})");
  struct Case {
    const char* sections;
    // An excerpt that must occur somewhere in the error text, not the whole of it.
    const char* message;
  };
  // Sections are counted from 1 in the messages. The last case collides with itself: after 12 m,
  // the half turn of radius 6 leads back 12 m to the side, and the quarter turn then points at the
  // first straight from 6 m away. The 30 m straight therefore crosses it halfway along.
  const Case cases[] = {
      {R"([{"straight": 12}, {"straight": 30, "obstacles": [{"type": "hammer", "at": 15, "side": "right"}]}, {"straight": 8}])",
       "section 2: the guide's lane (0 at 10.622) passes -0.25 m from the hammer sweeping 0.25..2.522 across"},
      {R"([{"straight": 12}, {"stright": 10}, {"straight": 8}])", "section 2: unknown key \"stright\""},
      {R"([{"turn": 90, "radius": 12}, {"straight": 8}])", "section 1: a level starts on a straight of at least 9 m"},
      {R"([{"straight": 12}, {"straight": 8, "width": 10}])",
       "section 2: a level ends on a straight of at least 6 m at the gate width 8"},
      {R"([{"straight": 12}, {"gap": 4}, {"straight": 8}])", "section 2: a gap without a spring must drop"},
      {R"([{"straight": 12}, {"straight": 8, "lane": 3.5}, {"straight": 8}])",
       "section 2: the guide's lane 3.5 is too close to the side"},
      {R"([{"straight": 12}, {"straight": 8, "key": 9}, {"straight": 8}])", "section 2: a key at 9 lies outside the section"},
      {R"([{"straight": 12}, {"straight": 10, "lane": 2}, {"pipe": 20, "radius": 4.5}, {"straight": 8}])",
       "section 3: a pipe is entered on the centre line"},
      {R"([{"straight": 12}, {"turn": 180, "radius": 6}, {"turn": 90, "radius": 6}, {"straight": 30}])",
       "runs into"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sections);
    // Only the second level changes from case to case; the chain and the first level stay as
    // written above.
    Write("Level2.json", std::string(R"({"title": "Two", "theme": "meadow", "sections": )") + c.sections + "}");
    // Exactly 1 is expected, so a tool that crashes or cannot be started does not pass for one
    // that refuses.
    EXPECT_EQ(Run(root_ / "recipes", root_ / "out"), 1) << errors_;
    EXPECT_NE(errors_.find(c.message), std::string::npos) << errors_;
    EXPECT_NE(errors_.find("Level"), std::string::npos) << errors_;
    // All cases share this output folder, so a level written by one of them would make the later
    // ones fail here as well.
    EXPECT_FALSE(fs::exists(root_ / "out")) << "nothing is written for a refused chain";
  }
}

TEST_F(Levelgen, EachModesRecipesUseOnlyItsOwnPieces) {
  struct Case {
    // A subfolder of the committed recipes. DidUdiv's chain lies at their top, so its name is
    // empty and the path stays there.
    const char* chainFolder;
    const char* sections;
    const char* message;
  };
  // Some pairs differ only in order or place. A small size pickup at 5 does not help a bar at 4 in
  // the same section, since the ball meets the bar first, and the error is the one given with no
  // pickup at all. Blades sliding from 2 to 3 never reach a lane at -1, so "cross" is refused;
  // sliding from -1 to 1 over lane 0 they do, but never get further than 1 m away, and that is
  // refused too.
  const Case cases[] = {
      // Tessel's hammer hangs over the track: the route keeps clear of where its head
      // comes down to the ball.
      {"Tessel", R"([{"straight": 12}, {"straight": 26, "lane": -1.5, "obstacles": [{"type": "pendulum", "at": 13, "lateral": 2.2}]}, {"straight": 8}])",
       "from the pendulum sweeping"},
      {"Tessel", R"([{"straight": 12}, {"straight": 20, "obstacles": [{"type": "mass", "at": 5, "mode": "add"}]}, {"straight": 8}])",
       "obstacle 1: Tessel levels have no mass"},
      {"Tessel", R"([{"straight": 12}, {"straight": 20, "obstacles": [{"type": "hammer", "at": 5, "side": "left"}]}, {"straight": 8}])",
       "obstacle 1: Tessel levels have no hammer"},
      {"", R"([{"straight": 12}, {"straight": 26, "lane": -3, "obstacles": [{"type": "pendulum", "at": 13, "lateral": 2.2}]}, {"straight": 8}])",
       "obstacle 1: DidUdiv levels have no pendulum"},
      {"", R"([{"straight": 12}, {"straight": 20, "obstacles": [{"type": "balls", "at": 5, "lateral": 2}]}, {"straight": 8}])",
       "obstacle 1: DidUdiv levels have no balls"},
      // Tessel spawns the ball 2 m past its start, DidUdiv 5 m past its gate.
      {"Tessel", R"([{"straight": 5}, {"straight": 8}])", "section 1: a level starts on a straight of at least 6 m"},
      // VozedOvud's blades break the ball: the route keeps clear of their whole slide.
      {"VozedOvud", R"([{"straight": 12}, {"straight": 20, "lane": -1, "obstacles": [{"type": "blades", "at": 10, "from": 1, "to": 2.5}]}, {"straight": 8}])",
       "from the blades sweeping"},
      {"VozedOvud", R"([{"straight": 12}, {"straight": 20, "obstacles": [{"type": "hammer", "at": 5, "side": "left"}]}, {"straight": 8}])",
       "obstacle 1: VozedOvud levels have no hammer"},
      // A crossing is timed only where there is a hazard to time: on the lane, one that moves.
      {"VozedOvud", R"([{"straight": 12}, {"straight": 20, "lane": -1, "obstacles": [{"type": "blades", "at": 10, "from": 2, "to": 3, "cross": true}]}, {"straight": 8}])",
       "does not cross the blades marked \"cross\""},
      {"VozedOvud", R"([{"straight": 12}, {"straight": 20, "obstacles": [{"type": "blades", "at": 10, "from": -1, "to": 1, "reach": 0.9, "cross": true}]}, {"straight": 8}])",
       "the blades marked \"cross\" gets at most 1 m from the guide's lane"},
      {"VozedOvud", R"([{"straight": 12}, {"straight": 20, "obstacles": [{"type": "torus", "at": 10, "lateral": 2.5, "cross": true}]}, {"straight": 8}])",
       "unknown key \"cross\""},
      // A bar lets only a small ball under: the level must shrink the ball before it.
      {"VozedOvud", R"([{"straight": 12}, {"straight": 8, "obstacles": [{"type": "bar", "at": 4}]}, {"straight": 8}])",
       "a bar is passed only by a small ball: put a small size pickup before it"},
      {"VozedOvud", R"([{"straight": 12}, {"straight": 8, "size": {"at": 5, "ball": "small"}, "obstacles": [{"type": "bar", "at": 4}]}, {"straight": 8}])",
       "a bar is passed only by a small ball"},
      {"VozedOvud", R"([{"straight": 12, "size": {"at": 6, "ball": "small"}}, {"straight": 8, "obstacles": [{"type": "bar", "at": 4, "height": 0.8}]}, {"straight": 8}])",
       "a bar's underside stands between 0.55 and 0.65 m up"},
      {"VozedOvud", R"([{"straight": 12}, {"straight": 8, "key": 4}, {"straight": 8}])", "section 2: VozedOvud levels have no keys"},
      {"VozedOvud", R"([{"straight": 12}, {"straight": 8, "spare": 4}, {"straight": 8}])",
       "section 2: VozedOvud levels have no spare balls"},
      {"VozedOvud", R"([{"straight": 12}, {"gap": 4, "spring": [0, 5, 8]}, {"straight": 8}])",
       "section 2: VozedOvud levels have no spring pads"},
      {"", R"([{"straight": 12}, {"straight": 8, "size": {"at": 4, "ball": "small"}}, {"straight": 8}])",
       "section 2: DidUdiv levels have no size pickups or checkpoints"},
      {"", R"([{"straight": 12}, {"seesaw": 12, "plain": true}, {"straight": 8}])",
       "DidUdiv levels hold no component \"Obstacle_QiaoQiaoBan\""},
  };
  // Each mode's count of levels and a theme of its chain.
  const std::map<std::string, std::pair<std::string, std::string>> modes = {
      {"", {"\"count\": 51", "meadow"}}, {"Tessel", {"\"count\": 50", "nebula"}}, {"VozedOvud", {"\"count\": 20", "lagoon"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sections);
    std::string chain = Read(Recipes() / c.chainFolder / "chain.json");
    const auto& [count, theme] = modes.at(c.chainFolder);
    // The lookup text doubles as the length to replace, which keeps this right for each mode's
    // count.
    chain.replace(chain.find(count), count.size(), "\"count\": 2");
    // The mode changes between cases, so the chain and both levels are written afresh each time
    // and nothing of the previous case remains.
    Write("chain.json", chain);
    // The theme has to be one the mode's chain knows, or the first level could be refused before
    // the case is reached.
    Write("Level1.json", R"({"title": "One", "theme": ")" + theme + R"(", "sections": [{"straight": 20}, {"straight": 10}]})");
    Write("Level2.json", R"({"title": "Two", "theme": ")" + theme + R"(", "sections": )" + c.sections + "}");
    EXPECT_EQ(Run(root_ / "recipes", root_ / "out"), 1) << errors_;
    EXPECT_NE(errors_.find(c.message), std::string::npos) << errors_;
    // The message must name the second file, which proves that the valid first level was not the
    // one refused.
    EXPECT_NE(errors_.find("Level2.json"), std::string::npos) << errors_;
    EXPECT_FALSE(fs::exists(root_ / "out"));
  }
  // A chain for a mode the game has no levels of.
  std::string chain = Read(Recipes() / "Tessel" / "chain.json");
  // Swaps in a misspelling of equal length: 8 characters, quotes included. The level files of the
  // last case are still in the folder, but the expected message blames chain.json and its mode,
  // not a level.
  chain.replace(chain.find("\"Tessel\""), 8, "\"Teseel\"");
  Write("chain.json", chain);
  EXPECT_EQ(Run(root_ / "recipes", root_ / "out"), 1);
  EXPECT_NE(errors_.find("chain.json: mode: unknown mode \"Teseel\" (expected DidUdiv, Tessel or VozedOvud)"), std::string::npos)
      << errors_;
}

}  // namespace
