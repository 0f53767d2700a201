// A scene with the object "Canvas" (and Tessel's "Canvas/UIRoot"), a throw-away
// content root for screen layouts and sprite files, the shipped language tables, and
// the warnings logged while a test runs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "services/localization/localization_mgr.h"
#include "services/screens/ui_mgr.h"

namespace screens_test {

// The screen manager of each mode with its mode traits.
template <class M, class Mgr>
struct ModeCase {
  using Mode = M;
  using Manager = Mgr;
};
using DidUdivCase = ModeCase<DidUdivMode, UIMgr>;
using VozedOvudCase = ModeCase<VozedOvudMode, UIMgr_Water>;
using TesselCase = ModeCase<TesselMode, UIMgr_Tessel>;

// The repository's content folder (tests/data/../../content).
inline std::string RepositoryContent() {
  return (std::filesystem::path(RB_TEST_DATA_DIR).parent_path().parent_path() / "content").string();
}

// Points the content root at a fresh temporary folder while it exists.
class TempResources {
 public:
  TempResources()
      : previous_(rb::paths::ContentRoot()),
        root_(std::filesystem::temp_directory_path() / ("rb_screens_" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(root_ / "Resources");
    rb::paths::SetContentRoot(root_.string());
  }
  ~TempResources() {
    rb::paths::SetContentRoot(previous_);
    std::filesystem::remove_all(root_);
  }
  TempResources(const TempResources&) = delete;
  TempResources& operator=(const TempResources&) = delete;

  // Writes Resources/<file> (extension included).
  void Write(const std::string& file, const std::string& text) const {
    const auto path = root_ / "Resources" / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  void Layout(const std::string& path, const std::string& json) const { Write(path + ".prefab.json", json); }
  // An image file for the sprite path (its content does not matter to the screens).
  void Sprite(const std::string& path) const { Write(path + ".png", "png"); }
  // A copy of the repository's Resources/<file>.
  void CopyShipped(const std::string& file) const {
    const auto shipped = std::filesystem::path(RepositoryContent()) / "Resources" / file;
    std::ifstream in(shipped, std::ios::binary);
    ASSERT_TRUE(in) << "no shipped resource " << shipped;
    Write(file, std::string(std::istreambuf_iterator<char>(in), {}));
  }
  std::string root() const { return root_.string(); }

 private:
  std::string previous_;
  std::filesystem::path root_;
};

// Collects the warning lines logged while it exists.
class WarningLog {
 public:
  WarningLog()
      : id_(rb::log::AddListener([this](rb::LogLevel level, std::string_view text) {
          if (level == rb::LogLevel::Warning) lines.emplace_back(text);
        })) {}
  ~WarningLog() { rb::log::RemoveListener(id_); }
  WarningLog(const WarningLog&) = delete;
  WarningLog& operator=(const WarningLog&) = delete;

  std::vector<std::string> lines;

 private:
  int id_;
};

class SceneWithCanvas : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear();
    rb::Input::SetScreenSize({1080, 1920});
    rb::tween::Install();
    // A headless run: lookups follow the interface language, not the editor's.
    rb::AppOptions options;
    options.headless = true;
    rb::App::SetOptions(options);
    canvas = rb::GameObject::Create("Canvas");
    canvas->AddComponent<rb::Canvas>();
    uiRoot = rb::GameObject::Create("UIRoot", &canvas->transform());
    auto* rect = uiRoot->AddComponent<rb::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
  }
  void TearDown() override {
    Clear();
    rb::App::SetOptions(rb::AppOptions{});
  }

  // Where the mode's screens go.
  template <class M>
  rb::GameObject* ScreenParent() const {
    return M::kMode == GameMode::Tessel ? uiRoot : canvas;
  }
  static int ChildrenNamed(const rb::GameObject* parent, const std::string& name) {
    int n = 0;
    for (const auto& child : parent->transform().children()) n += child->name() == name && !child->isDestroyMarked();
    return n;
  }
  // Live screens under the mode's screen parent (Tessel's UIRoot does not count).
  template <class M>
  int ScreenCount() const {
    int n = 0;
    for (const auto& child : ScreenParent<M>()->transform().children()) {
      n += child.get() != uiRoot && !child->isDestroyMarked();
    }
    return n;
  }
  static void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) rb::World::Get().RunFrame(dt);
  }

  // The mode's localisation manager in `language`, its map built from the shipped table.
  template <class M>
  void LoadLanguage(LanguageType language) {
    rb::paths::SetContentRoot(RepositoryContent());
    auto* localization = M::LocalizationManager::Instance();
    localization->setLanguage(language);
    localization->LoadCSV();
    rb::paths::SetContentRoot(resources.root());
  }

  TempResources resources;
  rb::GameObject* canvas = nullptr;
  rb::GameObject* uiRoot = nullptr;

 private:
  static void Clear() {
    rb::tween::KillAll();
    rb::World::Get().Reset();
    rb::ClearTemplates();
  }
};

}  // namespace screens_test
