/*
 * Builds small widget trees, asks BuildDrawList for the graphics to paint and checks which are
 * listed, in what order, and with what colour and pixel geometry. The button test goes through the
 * input path as well: each mouse frame changes the button's state, and the list built after it
 * must show the matching tint.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace rb::test {
namespace {

using DrawList = UiTest;

// Returns the first item whose graphic has this name, or null. The pointer leads into the given
// vector, so it is valid only while that vector lives unchanged.
const DrawItem* ItemOf(const std::vector<DrawItem>& items, const std::string& name) {
  for (auto& item : items) {
    if (item.graphic->name() == name) return &item;
  }
  return nullptr;
}

TEST_F(DrawList, VisibleGraphicsBackToFrontWithTheirPlaceAndColour) {
  Input::SetScreenSize({540, 960});  // half a pixel per unit
  auto* overlay = GameObject::Create("Overlay");
  // The overlay is created before the panels below, so only its higher sorting order can put Toast
  // last, which means in front.
  overlay->AddComponent<Canvas>()->sortingOrder = 1;
  Panel("Toast", overlay);

  Panel("Bg", canvas, {0, 0}, {1080, 1920})->GetComponent<Image>()->sprite = "UGUI/Bg";
  auto* faded = Rect("Faded", canvas);
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Panel("Icon", faded, {100, 200}, {40, 20})->GetComponent<Image>()->color = {1, 0, 0, 0.8f};
  auto* label = Rect("Label", faded, {0, 0}, {300, 60});
  label->AddComponent<Text>()->text = "12";
  label->transform().setLocalEulerAngles({0, 0, 30});
  label->transform().setLocalScale({2, 2, 1});
  // From here on nothing may reach the list: an inactive object, an image with alpha 0, a
  // rectangle without height and a child of a group with alpha 0.
  Panel("Hidden", canvas)->SetActive(false);
  Panel("Clear", canvas)->GetComponent<Image>()->color.a = 0;
  Panel("Flat", canvas, {0, 0}, {100, 0});
  auto* group = Rect("Gone", canvas);
  group->AddComponent<CanvasGroup>()->alpha = 0;
  Panel("InGone", group);

  auto items = BuildDrawList();
  std::vector<std::string> order;
  for (auto& item : items) order.push_back(item.graphic->name());
  EXPECT_EQ(order, (std::vector<std::string>{"Bg", "Icon", "Label", "Toast"}));

  const DrawItem* icon = ItemOf(items, "Icon");
  ASSERT_TRUE(icon);
  // The group's alpha multiplies the image's own: 0.8 * 0.5 = 0.4.
  EXPECT_EQ(icon->color, Color(1, 0, 0, 0.4f));
  // Canvas (620, 1150)..(660, 1170) at half a pixel per unit.
  EXPECT_EQ(icon->corners[0], Vec2(310, 575));
  EXPECT_EQ(icon->corners[2], Vec2(330, 585));
  EXPECT_EQ(icon->pixelsPerUnit, Vec2(0.5f, 0.5f));

  const DrawItem* text = ItemOf(items, "Label");
  ASSERT_TRUE(text);
  EXPECT_NEAR(text->rotation, 30, 1e-3f);
  // The label's scale of 2 cancels the half pixel per unit of the screen.
  EXPECT_NEAR(text->pixelsPerUnit.y, 1, 1e-5f);
  EXPECT_EQ(static_cast<const Text*>(text->graphic)->text, "12");
}

TEST_F(DrawList, ButtonTintFollowsItsState) {
  auto* go = Panel("Btn", canvas);
  auto* button = go->AddComponent<Button>();
  go->GetComponent<Image>()->color = {1, 1, 1, 0.5f};
  const Vec2 kAway{100, 100};
  struct Case {
    const char* name;
    std::function<void()> act;
    Color expected;
  };
  // The rows run in order on one button, each starting from the state the row before left. The
  // press of the third row must still be held in the fourth, and the last row has the pointer over
  // the button to show that disabled wins over highlighted.
  const std::vector<Case> cases = {
      {"normal", [=] { Mouse(kAway, false); }, button->colors.normalColor},
      {"pointer over it", [] { Mouse(kCentre, false); }, button->colors.highlightedColor},
      {"pressed", [] { Mouse(kCentre, true); }, button->colors.pressedColor},
      {"still pressed, pointer moved off", [=] { Mouse(kAway, true); }, button->colors.pressedColor},
      {"released", [=] { Mouse(kAway, false); }, button->colors.normalColor},
      {"not interactable", [&] { button->interactable = false; Mouse(kCentre, false); }, button->colors.disabledColor},
  };
  for (const Case& c : cases) {
    c.act();
    auto items = BuildDrawList();
    ASSERT_EQ(items.size(), 1u) << c.name;
    Color want = c.expected;
    // The tint multiplies the image's own colour, which is white with alpha 0.5, so only alpha
    // differs from the button's colour.
    want.a *= 0.5f;
    EXPECT_EQ(items[0].color, want) << c.name;
  }
}

}  // namespace
}  // namespace rb::test
