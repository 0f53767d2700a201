// Every name the tables, the layouts and the code use resolves to an asset of the right
// type in the built content (ninja game_content): ball icons, models and textures, sky
// materials and their pictures, label images, every sprite and template a layout names,
// the sound clips, effects, screens and the other resources the code loads by path.
// A miss names the referring file and row (or node) and the missing name.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "built_content.h"
#include "gameplay/ball/ball_controller.h"
#include "gameplay/level_root/game_root_ctrl.h"
#include "platform/core/paths.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"
#include "services/config/csv_reader_by_string.h"
#include "services/mode/mode_traits.h"
#include "services/sound/sound_name.h"

namespace {

namespace fs = std::filesystem;
using content_check::BuiltContent;
using rb::AssetKind;

// Where each mode keeps what its tables name (the paths its level root and screens load).
struct ModeContent {
  // Folders and tables carry the mode's resource prefix already; the suffixes are added after an
  // asset's name. Pages are names under StreamingAssets, without the prefix.
  std::string name, prefix, images, screens, sound_page;
  std::string balls_table, skys_table, language_table;
  std::string ball_models, ball_model_suffix, ball_textures;
  std::string sky_page, sky_suffix;
};

// Builds each path from the traits of M plus the parts passed in. For VozedOvudMode, "Excels/" and
// "_Water" give its prefix followed by Excels/balls_Water, to which EachRow adds .csv. The model
// suffix does not apply to textures, which sit in Textures/ below the models.
template <class M>
ModeContent Describe(std::string tables, std::string table_suffix, std::string models, std::string model_suffix,
                     std::string sky_page, std::string sky_suffix) {
  const std::string prefix(M::kResourcePrefix);
  // Filled by position: the thirteen members are all strings, so a changed order in ModeContent
  // would still compile and mix up the paths.
  return {std::string(M::kName), prefix, prefix + std::string(M::kImageFolder), prefix + std::string(M::kScreenFolder),
          std::string(M::kSoundPage), prefix + tables + "balls" + table_suffix, prefix + tables + "skys" + table_suffix,
          prefix + tables + "LanguageConfig" + table_suffix, prefix + models, model_suffix,
          prefix + models + "Textures/", std::move(sky_page), std::move(sky_suffix)};
}

const std::vector<ModeContent>& Modes() {
  using DidUdivRoot = LevelRootTraits<DidUdivMode>;
  // NamesTheCodeLoadsExist picks modes by index 0, 1 and 2, so this order has to stay.
  static const std::vector<ModeContent> modes{
      Describe<DidUdivMode>("Excels/", "", DidUdivRoot::kBallFolder, "", DidUdivRoot::kSkyPage, ""),
      Describe<VozedOvudMode>("Excels/", "_Water", "Balls/", "_Water", "level", ""),
      Describe<TesselMode>("Excels_Tessel/", "_Tessel", "Balls_Tessel/", "", "skybox_tessel", "_Tessel")};
  return modes;
}

class ContentReferences : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skips before anything global has changed; previousRoot_ is then still empty, which tells
    // TearDown, run by GoogleTest even after a skip, that there is nothing to undo.
    if (!fs::exists(fs::path(RB_CONTENT_DIR) / "StreamingAssets"))
      GTEST_SKIP() << "no built content at " << RB_CONTENT_DIR << " (ninja game_content)";
    rb::World::Get().Reset();
    previousRoot_ = rb::paths::ContentRoot();
    rb::paths::SetContentRoot(RB_CONTENT_DIR);
  }
  void TearDown() override {
    if (previousRoot_.empty()) return;
    // Templates and world objects go while the root still names the content they came from; the
    // old root comes back last, for the tests that follow.
    rb::ClearTemplates();
    rb::World::Get().Reset();
    rb::paths::SetContentRoot(previousRoot_);
  }

  // Calls `row(where, cell)` for every data row of a table (rows 1 and 2 are the
  // header and the designers' notes), with cell(column name) its text.
  void EachRow(const std::string& table,
               const std::function<void(const std::string&, const std::function<std::string(const std::string&)>&)>& row) {
    std::ifstream in(content_.root() / "Resources" / (table + ".csv"), std::ios::binary);
    // A missing table counts as a miss and its rows are never visited, but the other tables are
    // still checked.
    if (!in) return content_.Miss(table + ".csv", "the table is missing");
    std::stringstream text;
    text << in.rdbuf();
    const CsvReaderByString csv(text.str());
    for (int r = 3; r <= csv.RowCount(); ++r) {
      if (csv(r, 1).empty()) continue;
      // Asks the reader for the line, since a row's number need not equal its line in the file.
      const std::string where = table + ".csv line " + std::to_string(csv.LineOfRow(r));
      // Finds the column by its header in row 1, so columns may move within a table; an unknown
      // name gives empty text. The lambda refers to csv and r, so it is valid only during this
      // call.
      row(where, [&](const std::string& column) {
        for (int c = 1; c <= csv.ColCount(); ++c)
          if (csv(1, c) == column) return csv(r, c);
        return std::string();
      });
    }
  }

  // GoogleTest makes a new fixture for each test, so misses and the count start from nothing every
  // time.
  BuiltContent content_{RB_CONTENT_DIR};
  std::string previousRoot_;
};

TEST_F(ContentReferences, TableRowsNameAssetsThatExist) {
  for (const ModeContent& m : Modes()) {
    EachRow(m.balls_table, [&](const std::string& where, const auto& cell) {
      const std::string name = cell("name");
      content_.ExpectResource(where + " (ball icon)", m.images + "Icon_Ball/" + name, AssetKind::Texture);
      content_.ExpectResource(where + " (ball texture)", m.ball_textures + name, AssetKind::Texture);
      // A row named Ball_X gives the model Balls/Ball_X_Water below the prefix for VozedOvudMode
      // but Balls_Tessel/Ball_X for TesselMode; the icon and texture keep the bare name in both.
      const std::string model = m.ball_models + name + m.ball_model_suffix;
      content_.ExpectResource(where + " (ball model)", model, AssetKind::Template);
    });
    EachRow(m.skys_table, [&](const std::string& where, const auto& cell) {
      // Sky materials are looked up in a page rather than under Resources; for TesselMode a row
      // Sky_Day becomes Sky_Day_Tessel in page skybox_tessel.
      content_.ExpectPageAsset(where + " (sky box)", m.sky_page, cell("name") + m.sky_suffix, AssetKind::Material);
    });
    EachRow(m.language_table, [&](const std::string& where, const auto& cell) {
      for (const char* language : {"ChineseSimplified", "ChineseTraditional", "English"}) {
        const std::string image = cell(language);
        if (!image.empty()) content_.ExpectResource(where + " " + language, m.images + image, AssetKind::Texture);
      }
    });
  }
  // Guards against passing with next to nothing checked: tables without data rows would leave no
  // misses either. A ball row adds three checks, a sky row one and a language row up to three.
  EXPECT_GT(content_.Checked(), 300u);
  EXPECT_EQ(content_.Misses(), "");
}

// Every layout: the scenes and every template under Resources (screens, balls, props,
// effects, levels), however many there are, so screens added later are covered too.
TEST_F(ContentReferences, LayoutsNameSpritesAndTemplatesThatExist) {
  std::vector<fs::path> layouts;
  // Tests the end of the whole path because extension() would give only .json for a .prefab.json
  // file.
  for (const auto& e : fs::recursive_directory_iterator(content_.root() / "Resources"))
    if (e.path().string().ends_with(".prefab.json")) layouts.push_back(e.path());
  for (const auto& e : fs::directory_iterator(content_.root() / "Scenes"))
    if (e.path().extension() == ".json" && e.path().filename() != "build.json") layouts.push_back(e.path());
  ASSERT_GT(layouts.size(), 100u);
  for (const fs::path& file : layouts) {
    std::ifstream in(file, std::ios::binary);
    // The arguments turn parse exceptions off and allow comments in the JSON; a broken file comes
    // back as a discarded value, which becomes a miss below instead of ending the test.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false, true);
    const std::string label = fs::relative(file, content_.root()).string();
    if (doc.is_discarded()) {
      content_.Miss(label, "not valid JSON");
      continue;
    }
    // Checks a node and then its children, depth first. It is a std::function held by name because
    // the lambda calls itself. The path holds the node names from the top down, joined by slashes,
    // and is empty for a template's own root.
    std::function<void(const nlohmann::json&, const std::string&)> node = [&](const nlohmann::json& n, const std::string& path) {
      const std::string where = label + ": " + (path.empty() ? "(root)" : path);
      if (n.contains("template")) content_.ExpectResource(where, n.at("template").get<std::string>(), AssetKind::Template);
      for (const auto& c : n.value("components", nlohmann::json::array())) {
        for (const auto& [field, value] : c.items()) {
          // Only non-empty strings are taken as names, and get_ref would throw on another type, so
          // the type test comes first.
          if (!value.is_string() || value.get_ref<const std::string&>().empty()) continue;
          const std::string& v = value.get_ref<const std::string&>();
          if (field == "sprite" || field == "texture") content_.ExpectResource(where, v, AssetKind::Texture);
          else if (field.ends_with("Prefabs")) content_.ExpectResource(where, v, AssetKind::Template);
          else if (field == "font") content_.ExpectResource(where, v, AssetKind::Font);
        }
      }
      // A child Panel of a template's root has the path Panel, and its child Btn has Panel/Btn; a
      // node without a name shows as GameObject.
      for (const auto& child : n.value("children", nlohmann::json::array()))
        node(child, (path.empty() ? "" : path + "/") + child.value("name", "GameObject"));
    };
    if (doc.contains("objects")) {
      // A scene lists its roots under objects, so each root's name starts its path; a template is
      // a single node.
      for (const auto& root : doc.at("objects")) node(root, root.value("name", "GameObject"));
    } else {
      node(doc, "");
    }
  }
  EXPECT_GT(content_.Checked(), 300u);
  EXPECT_EQ(content_.Misses(), "");
}

TEST_F(ContentReferences, NamesTheCodeLoadsExist) {
  using Root = LevelRootTraits<DidUdivMode>;
  using Ball = BallTraits<DidUdivMode>;
  const struct {
    const char* who;
    std::string path;
    AssetKind kind;
  } resources[] = {
      {"level root", Root::kWinEffect, AssetKind::Template},
      {"level root", Root::kRespawnPickup, AssetKind::Template},
      {"ball controller", Ball::kCollisionEffect, AssetKind::Template},
      {"ball controller", Ball::kCoinEffect, AssetKind::Template},
      {"preload procedure", std::string(DidUdivMode::kLevelRootResource), AssetKind::Template},
      {"text rendering", "Fonts/SIMHEI", AssetKind::Font},
      {"SDK configuration", "NxConfig/configs", AssetKind::Text},
  };
  for (const auto& r : resources) content_.ExpectResource(r.who, r.path, r.kind);

  // The level page serves Level1 up to one past the last level (its gate is the last finish).
  for (int n = 1; n <= 51; ++n) {
    // 51 is one past the last level, 50. Each level is looked up twice, as a resource and in the
    // level page.
    const std::string level = "Level" + std::to_string(n);
    content_.ExpectResource("level root", std::string(DidUdivMode::kLevelPageFolder) + level, AssetKind::Template);
    content_.ExpectPageAsset("level root", Root::kLevelPage, level, AssetKind::Template);
  }
  for (const char* effect : {"Effect_GameWin", "Effect_Spray"})
    content_.ExpectPageAsset("VozedOvud level root", "effect", effect, AssetKind::Template);

  // Tessel's, below its resource prefix: one level at a time, Level1 to the last.
  using TesselRoot = LevelRootTraits<TesselMode>;
  using TesselBall = BallTraits<TesselMode>;
  const std::string tessel(TesselMode::kResourcePrefix);
  // These TesselMode paths come without the prefix, so it is added here; the DidUdivMode entries
  // above are used as they stand.
  for (const std::string& path : {std::string(TesselRoot::kWinEffect), std::string(TesselRoot::kRespawnPickup),
                                 std::string(TesselBall::kCollisionEffect), std::string(TesselBall::kCoinEffect),
                                 std::string(TesselMode::kLevelRootResource)}) {
    content_.ExpectResource("Tessel", tessel + path, AssetKind::Template);
  }
  for (int n = 1; n <= 50; ++n) {
    content_.ExpectResource("Tessel level root", tessel + TesselRoot::kLevelFolder + "Level" + std::to_string(n),
                            AssetKind::Template);
  }

  // These fifteen names are looked up in two pages, DidUdivMode's and TesselMode's, and the twelve
  // water names in one, which makes 42 lookups. A name added to shared must therefore exist in
  // both pages.
  const std::vector<const char*> shared{
      SoundName::BgMusic,      SoundName::uiClick,   SoundName::gameWin,       SoundName::respawnBall,
      SoundName::eatCoin,      SoundName::eatKey,    SoundName::spawnPoint,    SoundName::ballcollision,
      SoundName::slidePath,    SoundName::slidePipe, SoundName::getSmallAward, SoundName::addCoin,
      SoundName::trampoline,   SoundName::obstacle,  SoundName::turntable};
  const std::vector<const char*> water{
      SoundName_Water::BgMusic,   SoundName_Water::uiClick,   SoundName_Water::gameWin,       SoundName_Water::gameLose,
      SoundName_Water::inwater,   SoundName_Water::dieCollision, SoundName_Water::eatCoin,    SoundName_Water::updateBall,
      SoundName_Water::slidePath, SoundName_Water::slidePipe, SoundName_Water::ballcollision, SoundName_Water::obstacle};
  // The page goes on as a plain C string, so kSoundPage has to end in a null character, as a view
  // of a whole literal does. The pairs point at the vectors instead of copying them.
  const std::pair<const char*, const std::vector<const char*>*> sounds[] = {
      {DidUdivMode::kSoundPage.data(), &shared}, {TesselMode::kSoundPage.data(), &shared}, {VozedOvudMode::kSoundPage.data(), &water}};
  for (const auto& [page, names] : sounds)
    for (const char* name : *names) content_.ExpectPageAsset(std::string("sound names of page ") + page, page, name, AssetKind::AudioClip);

  // The screens each mode's code opens by name.
  const std::vector<std::string> didudiv_screens{"UI_Loading", "UI_Tips",     "UI_Main",    "UI_Game",     "UI_Pause",
                                                 "UI_GameWin", "UI_GameLose", "UI_OpenBox", "UI_BigBox",   "UI_Shop",
                                                 "UI_SkinTrial", "UI_Turntable", "UI_Set",  "UI_AddCoin", "UI_CoinTween"};
  const std::vector<std::string> loading_screens{"UI_Loading", "UI_Tips"};
  const std::vector<std::string> tessel_screens{"UI_Loading", "UI_Tips",      "UI_Game",      "UI_Pause",
                                                "UI_GameWin", "UI_GameLose",  "UI_Main",      "UI_Shop",
                                                "UI_SkinTrial", "UI_OpenBox", "UI_Turntable", "UI_CoinTween",
                                                "UI_AddCoin", "UI_Set"};
  const std::pair<const ModeContent*, const std::vector<std::string>*> screens[] = {
      {&Modes()[0], &didudiv_screens}, {&Modes()[1], &loading_screens}, {&Modes()[2], &tessel_screens}};
  for (const auto& [mode, names] : screens)
    for (const auto& name : *names) content_.ExpectResource(mode->name + " screen manager", mode->screens + name, AssetKind::Template);

  EXPECT_EQ(content_.Misses(), "");
}

// The checker itself: a miss names the referrer and the missing name.
TEST_F(ContentReferences, AMissNamesTheReferrerAndTheMissingName) {
  // Nothing here is meant to resolve: the three calls cover a picture, a page asset and a path in
  // the images folder asked for as a template. The expected text relies on misses keeping call
  // order and on each one ending in a newline, the last included.
  content_.ExpectResource("balls.csv line 9 (ball icon)", "UGUI/UI_Images/Icon_Ball/Ball_Nowhere", AssetKind::Texture);
  content_.ExpectPageAsset("skys.csv line 4 (sky box)", "skybox", "Sky_Nowhere", AssetKind::Material);
  content_.ExpectResource("UI_Main: Btn_skin", "UGUI/UI_Images/Public/KeyOn", AssetKind::Template);
  EXPECT_EQ(content_.Misses(),
            "balls.csv line 9 (ball icon): picture \"UGUI/UI_Images/Icon_Ball/Ball_Nowhere\" is missing\n"
            "skys.csv line 4 (sky box): material \"Sky_Nowhere\" is missing from page \"skybox\"\n"
            "UI_Main: Btn_skin: template \"UGUI/UI_Images/Public/KeyOn\" is missing\n");
}

}  // namespace
