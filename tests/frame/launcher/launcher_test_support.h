// The launcher screen in a test world: a throw-away content root with the shipped
// launcher layouts, launcher scenes, SDK templates and Tessel tables, the SDK configuration the test
// writes, stub files for the mode scenes a test lets exist, a fresh store, the app
// switches and gravity restored afterwards, and scene loads recorded instead of run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/launcher/my_ui_main.h"
#include "base/my_gamemanager.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/settings.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store_test_support.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "sdk/core/nx_utils.h"
#include "services/common/common_tessel.h"
#include "services/save/game_local_mgr.h"

namespace launcher_test {

namespace fs = std::filesystem;

inline fs::path RepositoryContent() { return fs::path(RB_TEST_DATA_DIR).parent_path().parent_path() / "content"; }

// Every app switch, as it was when the test began.
struct SwitchesBackup {
  CurGame curGame = MyGamemanager::curGame;
  bool isOpenAd = MyGamemanager::isOpenAd;
  bool isTest_PcPlayMode = MyGamemanager::isTest_PcPlayMode;
  bool isTest_ClearGameData = MyGamemanager::isTest_ClearGameData;
  bool isShowSelectLevelBtn = MyGamemanager::isShowSelectLevelBtn;
  MyLanguage language = MyGamemanager::language;
  TestRunPlatform testRunPlatform = MyGamemanager::testRunPlatform;
  CurGameMode curGameMode = MyGamemanager::curGameMode;
  bool isHasInitAD = MyGamemanager::isHasInitAD;
  ~SwitchesBackup() {
    MyGamemanager::curGame = curGame;
    MyGamemanager::isOpenAd = isOpenAd;
    MyGamemanager::isTest_PcPlayMode = isTest_PcPlayMode;
    MyGamemanager::isTest_ClearGameData = isTest_ClearGameData;
    MyGamemanager::isShowSelectLevelBtn = isShowSelectLevelBtn;
    MyGamemanager::language = language;
    MyGamemanager::testRunPlatform = testRunPlatform;
    MyGamemanager::curGameMode = curGameMode;
    MyGamemanager::isHasInitAD = isHasInitAD;
  }
};

class LauncherTest : public ::testing::Test {
 protected:
  LauncherTest()
      : previousContent_(rb::paths::ContentRoot()),
        content_(fs::temp_directory_path() / ("rb_launcher_" + std::to_string(std::random_device{}()))) {
    const fs::path shipped = RepositoryContent();
    fs::create_directories(content_ / "Resources/UGUI");
    fs::create_directories(content_ / "Resources/NxConfig");
    fs::create_directories(content_ / "Scenes");
    fs::create_directory_symlink(shipped / "Resources/UGUI/UI_Launcher", content_ / "Resources/UGUI/UI_Launcher");
    fs::create_directory_symlink(shipped / "Resources/NxSDK", content_ / "Resources/NxSDK");
    // The Tessel state reads the Tessel tables when it is made.
    fs::create_directory_symlink(shipped / "Resources/Tessel", content_ / "Resources/Tessel");
    for (const char* scene : {"SceneMain_Dasher", "SceneMain_Fenn", "build"}) {
      fs::create_symlink(shipped / "Scenes" / (std::string(scene) + ".json"), content_ / "Scenes" / (std::string(scene) + ".json"));
    }
    Write("Resources/NxConfig/settings.json", "{}");
    WriteShowPattern(-1);
    rb::paths::SetContentRoot(content_.string());
  }
  ~LauncherTest() override {
    rb::paths::SetContentRoot(previousContent_);
    fs::remove_all(content_);
  }

  void SetUp() override {
    Fresh();
    rb::AppOptions options;
    options.headless = true;
    rb::App::SetOptions(options);
    rb::World::Get().sceneLoader = [this](const std::string& name, rb::Scene*) {
      loadedScenes.push_back(name);
      return true;
    };
    logId_ = rb::log::AddListener([this](rb::LogLevel level, std::string_view line) {
      if (level != rb::LogLevel::Info) problems.emplace_back(line);
    });
    rb::Physics::setGravity({0, -9.81f, 0});
    // Most tests need no SDK.
    MyGamemanager::isOpenAd = false;
    MyGamemanager::isHasInitAD = false;
  }
  void TearDown() override {
    rb::log::RemoveListener(logId_);
    Fresh();
    rb::World::Get().sceneLoader = [](const std::string& name, rb::Scene* into) { return rb::LoadSceneFile(name, into); };
    rb::App::SetOptions({});
    rb::Physics::setGravity({0, -9.81f, 0});
  }

  void Write(const std::string& file, const std::string& text) const {
    std::ofstream(content_ / file, std::ios::binary) << text;
  }
  // A mode scene that exists as far as the launcher can tell (loads are recorded).
  void LetSceneExist(const std::string& name) const { Write("Scenes/" + name + ".json", R"({"objects": []})"); }
  // The shipped SDK configuration with "showPattern" set.
  void WriteShowPattern(int value) const {
    std::ifstream in(RepositoryContent() / "Resources/NxConfig/configs.json");
    nlohmann::json config = nlohmann::json::parse(in);
    for (const char* section : {"test", "wechat"}) config[section]["showPattern"] = value;
    Write("Resources/NxConfig/configs.json", config.dump());
  }

  // The launcher layout under a new canvas; with `activate` false the canvas waits
  // inactive, so the screen's creation and activation run when it is activated.
  My_UI_Main* Open(const std::string& layout, bool activate = true) {
    canvas = rb::GameObject::Create("Canvas");
    canvas->AddComponent<rb::Canvas>();
    canvas->SetActive(activate);
    const rb::GameObject* original = rb::LoadTemplate("UGUI/UI_Launcher/" + layout);
    EXPECT_NE(original, nullptr) << layout;
    if (!original) return nullptr;
    rb::GameObject* screen = rb::Instantiate(original, &canvas->transform());
    return screen->GetComponent<My_UI_Main>();
  }
  // Clicks the button at `path` below the screen, as the event system does.
  static void Press(My_UI_Main* screen, const std::string& path) {
    rb::Transform* at = screen->transform().Find(path);
    ASSERT_NE(at, nullptr) << path;
    auto* button = at->gameObject()->GetComponent<rb::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->Press();
  }
  // Runs the scene load a press requested (which unloads the launcher's scene).
  void LoadRequestedScene() { rb::World::Get().LoadPendingScene(); }
  static bool ActiveAt(const My_UI_Main* screen, const std::string& path) {
    rb::Transform* at = screen->transform().Find(path);
    return at && at->gameObject()->activeSelf();
  }
  template <class SaveManager>
  static void StoreOutLevel(int outLevel) {
    SaveManager::Instance().GetFromLocal();
    SaveManager::Instance().setOutLevel(outLevel);
    SaveManager::Instance().SaveToLocal();
  }

  rb::GameObject* canvas = nullptr;
  std::vector<std::string> loadedScenes;
  std::vector<std::string> problems;  // warning and error lines

 private:
  static void Fresh() {
    rb::World::Get().Reset();
    rb::ClearTemplates();
    NxUtils::ResetForTests();
    rb::settings::Clear();
    GameLocalMgr::ResetForTests();
    GameLocalMgr_Water::ResetForTests();
    GameLocalMgr_Tessel::ResetForTests();
    Common_Tessel::ResetForTests();
  }

  SwitchesBackup switches_;
  rb::test::TempDataDir data_;
  std::string previousContent_;
  fs::path content_;
  int logId_ = 0;
};

}  // namespace launcher_test
