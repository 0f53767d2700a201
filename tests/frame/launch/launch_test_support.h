// The DidUdiv launch with its real managers: the built content, a fresh data folder
// and save record, and the mode's scene built from its file.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/fsm/procedure_manager.h"
#include "platform/app/app.h"
#include "platform/app/modules.h"
#include "platform/core/paths.h"
#include "platform/core/settings.h"
#include "platform/input/input.h"
#include "platform/prefs/store_test_support.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "services/save/game_local_mgr.h"
#include "settings/setting_store/setting_mgr.h"

namespace launch_test {

constexpr float kFrame = 1.0f / 60.0f;

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousContent_ = rb::paths::ContentRoot();
    rb::paths::SetContentRoot(RB_CONTENT_DIR);
    Fresh();
    rb::app::InstallModules();
    rb::AppOptions options;
    options.headless = true;
    rb::App::SetOptions(options);
  }
  void TearDown() override {
    Fresh();
    rb::App::SetOptions({});
    rb::paths::SetContentRoot(previousContent_);
  }

  // Builds the scene from its file, as a scene load does.
  static void LoadScene(const std::string& name) {
    rb::LoadSceneFile(name, rb::World::Get().CreateScene(name));
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) rb::World::Get().RunFrame(kFrame);
  }
  static std::string CurrentProcedure() {
    return rb::FullTypeName(typeid(*ProcedureManager::Instance().CurrentProcedure()));
  }
  // The DidUdiv record as the store holds it.
  static std::string StoredRecord() { return SettingMgr::Instance()->GetString(GameLocalMgr::saveKey()); }

 private:
  static void Fresh() {
    ProcedureManager::Instance().Shutdown();
    rb::tween::KillAll();
    rb::World::Get().Reset();
    rb::ClearTemplates();
    rb::settings::Clear();
    rb::Input::Reset();
    rb::Input::setMultiTouchEnabled(true);
    GameLocalMgr::ResetForTests();
  }

  rb::test::TempDataDir data_;
  std::string previousContent_;
};

}  // namespace launch_test
