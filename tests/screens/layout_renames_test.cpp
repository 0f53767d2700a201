// Every shipped screen layout of every mode, with one object at a time renamed, as a
// damaged or outdated layout would have it: the screen opens, its buttons are pressed
// and its animations run, and the game never crashes. Each layout runs in a child
// process, which names the object it renamed before each try, so that a crash shows
// which rename caused it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "screen_flow.h"
#include "services/localization/localization_mgr.h"

namespace screen_flow {
namespace {

struct Layout {
  std::string mode;
  std::string folder;  // resource folder of the mode's screens
  std::string screen;
};

std::vector<Layout> ShippedLayouts() {
  const std::pair<std::string, std::string> folders[] = {
      {"DidUdiv", std::string(DidUdivMode::kResourcePrefix) + std::string(DidUdivMode::kScreenFolder)},
      {"VozedOvud", std::string(VozedOvudMode::kResourcePrefix) + std::string(VozedOvudMode::kScreenFolder)},
      {"Tessel", std::string(TesselMode::kResourcePrefix) + std::string(TesselMode::kScreenFolder)}};
  constexpr std::string_view kSuffix = ".prefab.json";
  std::vector<Layout> layouts;
  for (const auto& [mode, folder] : folders) {
    for (const auto& file : std::filesystem::directory_iterator(std::string(RB_CONTENT_DIR) + "/Resources/" + folder)) {
      const std::string name = file.path().filename().string();
      if (name.ends_with(kSuffix)) layouts.push_back({mode, folder, name.substr(0, name.size() - kSuffix.size())});
    }
  }
  return layouts;
}

// Paths of the template's objects, the root ("") first.
void CollectPaths(const rb::Transform& node, const std::string& path, std::vector<std::string>& out) {
  out.push_back(path);
  for (const auto& child : node.children()) {
    CollectPaths(child->transform(), path.empty() ? child->name() : path + "/" + child->name(), out);
  }
}

// Canvas paths of the live buttons under `node`.
void CollectButtons(const rb::Transform& node, const std::string& path, std::vector<std::string>& out) {
  if (node.gameObject()->GetComponent<rb::Button>()) out.push_back(path);
  for (const auto& child : node.children()) CollectButtons(child->transform(), path + "/" + child->name(), out);
}

class LayoutRenamesTest : public ScreenFlowTest, public ::testing::WithParamInterface<Layout> {
 protected:
  // Opens the screen with the object at `path` renamed, presses each of its buttons
  // and lets what they start run out.
  template <class M>
  void Play(const Layout& layout, const std::string& path) {
    const std::string resource = layout.folder + layout.screen;
    // The loaded template is the one the screen manager instantiates.
    auto* original = const_cast<rb::GameObject*>(rb::LoadTemplate(resource));
    ASSERT_NE(original, nullptr);
    rb::Transform* renamed = path.empty() ? &original->transform() : original->transform().Find(path);
    renamed->gameObject()->setName(renamed->gameObject()->name() + "_renamed");

    if constexpr (M::kMode == GameMode::Tessel) {
      auto* root = rb::GameObject::Create("UIRoot", &rb::GameObject::Find("Canvas")->transform());
      root->AddComponent<rb::RectTransform>()->anchorMax = {1, 1};
    }
    auto* screens = M::ScreenManager::Instance();
    screens->init();
    auto* ctrl = screens->ShowUIView(layout.screen);
    ASSERT_NE(ctrl, nullptr);
    EventMgr::Instance()->Emit(M::EventNames::updateProperty);
    Run(0.3f);
    std::vector<std::string> buttons;
    CollectButtons(ctrl->transform(), ctrl->gameObject()->name(), buttons);
    for (const std::string& button : buttons) {
      auto info = rb::ui::FindWidget(button);
      if (!info || !info->active || !info->reachable) continue;
      Frame(MouseAt(info->center, true));
      Frame(MouseAt(info->center, false));
      Run(2.5f);
    }
  }

  void PlayEveryRename(const Layout& layout) {
    std::vector<std::string> paths;
    CollectPaths(rb::LoadTemplate(layout.folder + layout.screen)->transform(), "", paths);
    for (const std::string& path : paths) {
      std::cerr << "renamed: " << layout.folder << layout.screen << " \"" << path << "\"" << std::endl;
      TearDown();
      SetUp();
      if (layout.mode == "DidUdiv") Play<DidUdivMode>(layout, path);
      if (layout.mode == "VozedOvud") Play<VozedOvudMode>(layout, path);
      if (layout.mode == "Tessel") Play<TesselMode>(layout, path);
    }
  }
};

TEST_P(LayoutRenamesTest, NoRenamedObjectCrashesTheGame) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        PlayEveryRename(GetParam());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(ShippedLayouts, LayoutRenamesTest, ::testing::ValuesIn(ShippedLayouts()),
                         [](const auto& info) { return info.param.mode + "_" + info.param.screen; });

}  // namespace
}  // namespace screen_flow
