/*
 * Checks the lookup of a widget by a path of screen name and child names, and the facts it
 * returns: active, interactable, reachable and the centre in canvas units. The tests build screens
 * in code, query ui::FindWidget and compare; the last one feeds the returned centre back into a
 * tap, so lookup and input path have to agree on coordinates.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/ui/button.h"
#include "platform/ui/widget_path.h"
#include "ui_fixture.h"

namespace rb::test {
namespace {

class WidgetPath : public UiTest {
 protected:
  // Screens stretched over the canvas, as the screen manager places them.
  static GameObject* Screen(const std::string& name, GameObject* parent) {
    auto* screen = Rect(name, parent);
    auto* rt = screen->GetComponent<RectTransform>();
    // Anchors on the parent's corners with a zero sizeDelta give exactly the parent's rectangle,
    // replacing the 100 x 100 that Rect sets.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return screen;
  }
  static Button* ButtonAt(const std::string& name, GameObject* parent, Vec2 position) {
    return Panel(name, parent, position, {200, 100})->AddComponent<Button>();
  }
};

TEST_F(WidgetPath, ResolvesTheScreenThenTheChildPath) {
  ButtonAt("Btn_Close", Screen("UI_GameWin", canvas), {0, -300});
  ButtonAt("Btn_skin", Rect("Root", Screen("UI_Main", Rect("UIRoot", canvas))), {200, 0});
  auto* lose = Screen("UI_GameLose", canvas);
  ButtonAt("Btn_Close", lose, {0, 0});
  // An inactive screen is still found; the button's own interactable switch stays true while
  // active and reachable turn false.
  lose->SetActive(false);
  ButtonAt("Btn_select", Screen("UI_Shop", canvas), {0, 400})->interactable = false;
  auto* set = Screen("UI_Set", canvas);
  ButtonAt("Btn_close", set, {0, 600});
  // Added after the button and larger than it, so it covers the button's centre: active and
  // interactable, yet not reachable.
  Panel("Mask", set, {0, 600}, {300, 300});

  struct Expect {
    const char* path;
    bool found;
    bool active = false, interactable = false, reachable = false;
    Vec2 center{0};
  };
  // Centres are the canvas centre plus the offset: {0, -300} gives {540, 660}.
  const std::vector<Expect> cases = {
      {"UI_GameWin/Btn_Close", true, true, true, true, {540, 660}},
      {"UI_Main/Root/Btn_skin", true, true, true, true, {740, 960}},
      {"UI_GameLose/Btn_Close", true, false, true, false, {540, 960}},
      {"UI_Shop/Btn_select", true, true, false, true, {540, 1360}},
      {"UI_Set/Btn_close", true, true, true, false, {540, 1560}},
      {"UI_GameWin", true, true, true, false, {540, 960}},  // the screen itself draws nothing
      {"UI_GameWin/Btn_Missing", false},
      {"UI_Nowhere/Btn_Close", false},
  };
  // The centre is in canvas units, the same on a smaller window.
  for (Vec2 screen : {Vec2(1080, 1920), Vec2(540, 960)}) {
    Input::SetScreenSize(screen);
    for (const Expect& e : cases) {
      std::optional<ui::WidgetInfo> info = ui::FindWidget(e.path);
      ASSERT_EQ(info.has_value(), e.found) << e.path;
      if (!info) continue;
      EXPECT_EQ(info->active, e.active) << e.path;
      EXPECT_EQ(info->interactable, e.interactable) << e.path;
      EXPECT_EQ(info->reachable, e.reachable) << e.path;
      EXPECT_NEAR(info->center.x, e.center.x, 1e-3f) << e.path;
      EXPECT_NEAR(info->center.y, e.center.y, 1e-3f) << e.path;
    }
  }
}

TEST_F(WidgetPath, AScreenBeingDestroyedGivesWayToItsReplacement) {
  auto* old = Screen("UI_Main", canvas);
  ButtonAt("Btn_skin", old, {0, 0});
  // No frame runs before the lookup, so two screens of the same name may coexist; the result must
  // lie under the new one.
  Destroy(old);
  auto* fresh = Screen("UI_Main", canvas);
  ButtonAt("Btn_skin", fresh, {0, 0});
  auto info = ui::FindWidget("UI_Main/Btn_skin");
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->active);
  EXPECT_TRUE(info->object->transform().IsChildOf(&fresh->transform()));
}

TEST_F(WidgetPath, ATapAtTheCentreClicksTheWidget) {
  // The widget's centre is {240, 1460} in canvas units; Tap converts it to this smaller window.
  Input::SetScreenSize({720, 1280});
  auto* button = ButtonAt("Btn_skin", Screen("UI_Main", canvas), {-300, 500});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  auto info = ui::FindWidget("UI_Main/Btn_skin");
  ASSERT_TRUE(info);
  Tap(info->center);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace rb::test
