// A mode's screens as the game runs them: the built content (shipped layouts, sprites
// and tables), a fresh save record in a fresh store, the mode's managers under a
// "Canvas" scene (Tessel's screens under "Canvas/UIRoot"), adverts off, and frames
// driven through the real input path and the event system on a 1080 x 1920 screen.
// ScreenFlowTest is DidUdiv's.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "base/my_gamemanager.h"
#include "frame/fsm/procedure_manager.h"
#include "platform/app/app.h"
#include "platform/app/modules.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/prefs/store_test_support.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_path.h"
#include "sdk/core/nx_overlay.h"
#include "sdk/core/nx_utils.h"
#include "sdk/core/plat_utils.h"
#include "services/common/common.h"
#include "services/common/common_tessel.h"
#include "services/event/event_mgr.h"
#include "services/localization/localization_mgr.h"
#include "services/save/game_local_mgr.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"

namespace screen_flow {

constexpr float kFrame = 0.02f;

template <class M>
class ScreenFlowTestOf : public ::testing::Test {
 protected:
  using Saves = typename M::SaveManager;
  using SavedRecord = typename M::SaveData;
  void SetUp() override {
    Clear();
    rb::app::InstallModules();
    rb::AppOptions options;
    options.headless = true;
    options.width = 1080;
    options.height = 1920;
    rb::App::SetOptions(options);
    rb::Input::SetScreenSize({1080, 1920});
    rb::paths::SetContentRoot(RB_CONTENT_DIR);
    MyGamemanager::isOpenAd = false;
    MyGamemanager::isShowFastLevelBtn = false;
    M::CommonState::ResetForTests();
    Saves::ResetForTests();
    saves().GetFromLocal();
    rb::GameObject* canvas = rb::GameObject::Create("Canvas");
    canvas->AddComponent<rb::Canvas>();
    if constexpr (kKeepsScreens<M>) {
      // Stretched over the whole canvas, as the mode's scene has it.
      auto* root = rb::GameObject::Create("UIRoot", &canvas->transform())->AddComponent<rb::RectTransform>();
      root->anchorMin = {0, 0};
      root->anchorMax = {1, 1};
      root->sizeDelta = {0, 0};
    }
    M::SoundManager::Instance();
    M::ScreenManager::Instance()->init();
    M::LocalizationManager::Instance()->setLanguage(LanguageType::English);
    M::LocalizationManager::Instance()->LoadCSV();
    logListener_ = rb::log::AddListener([this](rb::LogLevel level, std::string_view line) {
      logs.emplace_back(line);
      if (level == rb::LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    rb::log::RemoveListener(logListener_);
    Clear();
    MyGamemanager::isOpenAd = true;
    MyGamemanager::isShowFastLevelBtn = false;
    PlatUtils::native_channel.clear();
    rb::App::SetOptions({});
    rb::paths::SetContentRoot(previousContent_);
  }

  static Saves& saves() { return Saves::Instance(); }
  static typename M::CommonState& common() { return M::CommonState::Instance(); }
  static typename M::ScreenManager& screens() { return *M::ScreenManager::Instance(); }

  template <class Ctrl>
  static Ctrl* Show(const std::string& screen) {
    return dynamic_cast<Ctrl*>(screens().ShowUIView(screen));
  }
  // The names of the live screens where the mode puts them, in order (Tessel: the
  // shown ones).
  static std::vector<std::string> OpenScreens() {
    std::vector<std::string> names;
    const rb::GameObject* parent = rb::GameObject::Find(kKeepsScreens<M> ? "Canvas/UIRoot" : "Canvas");
    for (const auto& child : parent->transform().children()) {
      if (!child->isDestroyMarked() && child->activeSelf()) names.push_back(child->name());
    }
    return names;
  }
  static rb::GameObject* Widget(const std::string& path) {
    auto info = rb::ui::FindWidget(path);
    return info && info->active ? info->object : nullptr;
  }
  static std::string TextAt(const std::string& path) {
    rb::GameObject* object = Widget(path);
    auto* text = object ? object->GetComponent<rb::Text>() : nullptr;
    return text ? text->text : "<no text at " + path + ">";
  }

  // One frame of `input`.
  static void Frame(const rb::InputFrame& input = {}, float dt = kFrame) {
    rb::Input::Publish(input);
    rb::World::Get().RunFrame(dt);
  }
  static void Run(float seconds) {
    for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) Frame();
  }
  static rb::InputFrame MouseAt(rb::Vec2 canvasPoint, bool held) {
    rb::InputFrame f;
    f.mousePosition = rb::ui::CanvasToScreen(canvasPoint);
    f.mouseHeld[0] = held;
    return f;
  }
  static rb::InputFrame FingerAt(rb::Vec2 canvasPoint, rb::TouchPhase phase, rb::Vec2 moved = {0, 0}) {
    rb::InputFrame f;
    f.touches.push_back({0, rb::ui::CanvasToScreen(canvasPoint), moved, phase});
    return f;
  }
  // A click on the widget at a screen path ("UI_GameWin/Btn_Close"): press, release.
  static void Tap(const std::string& path) {
    auto info = rb::ui::FindWidget(path);
    ASSERT_TRUE(info && info->active && info->reachable) << "no tappable widget " << path;
    Frame(MouseAt(info->center, true));
    Frame(MouseAt(info->center, false));
  }

  // Adverts on with the SDK started on the debug target, as the launcher starts it:
  // its rewarded videos complete at once.
  static void StartAdverts() {
    MyGamemanager::isOpenAd = true;
    rb::GameObject* par = rb::Instantiate(rb::LoadTemplate("NxSDK/NxUtilsPar"));
    rb::DontDestroyOnLoad(par);
    par->transform().Find("NxUtils")->gameObject()->SetActive(true);
  }

  // Every payload of an event from now on.
  std::vector<std::any>& Record(const std::string& event) {
    auto& list = heard_.emplace_back(std::make_unique<std::vector<std::any>>());
    auto* payloads = list.get();
    EventMgr::Instance()->AddListener(
        event, event_handler(payloads, event, [payloads](const std::string&, const std::any& p) { payloads->push_back(p); }));
    return *payloads;
  }
  bool Logged(const std::string& line) const { return std::ranges::find(logs, line) != logs.end(); }
  // The text of the SDK's on-screen message, "" when none shows.
  static std::string ShownMessage() {
    rb::Transform* bar = NxOverlay::Canvas()->transform().Find("NxMsg/Text");
    return bar ? bar->gameObject()->GetComponent<rb::Text>()->text : "";
  }
  // The record as stored, read back by a fresh save manager.
  static SavedRecord Stored() {
    Saves reader;
    reader.GetFromLocal();
    return reader.saveData();
  }

  std::vector<std::string> logs;
  std::vector<std::string> errors;

 private:
  static void Clear() {
    // No procedure machine: a screen that starts a level leaves the screens as they are.
    ProcedureManager::Instance().Shutdown();
    rb::tween::KillAll();
    rb::World::Get().Reset();
    rb::ClearTemplates();
    rb::Input::Reset();
    rb::EventSystem::Reset();
    rb::Time::setTimeScale(1);
    NxUtils::ResetForTests();
  }

  rb::test::TempDataDir data_;
  std::string previousContent_ = rb::paths::ContentRoot();
  std::vector<std::unique_ptr<std::vector<std::any>>> heard_;
  int logListener_ = 0;
};

using ScreenFlowTest = ScreenFlowTestOf<DidUdivMode>;

}  // namespace screen_flow
