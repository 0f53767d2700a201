/*
 * Checks where a RectTransform ends up on the canvas and the screen, given its anchors, pivot,
 * size and ancestors, and that anchored position and Transform position stay two views of one
 * place. Later tests load layouts from JSON or copy objects, and check which position wins when
 * layout data, code and a new parent disagree. Expected values are in canvas units with the origin
 * at the bottom left, while local positions count from the parent's pivot, here its centre.
 */
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "platform/scene/scene_file.h"
#include "platform/ui/placement.h"
#include "ui_fixture.h"

namespace rb::test {
namespace {

using RectMath = UiTest;

// Compares each axis to within 0.01 units; the text names the table row in a failure.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-2f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-2f) << what;
}

TEST_F(RectMath, AnchorsAndPivotsPlaceTheRectOnTheCanvasAndScreen) {
  struct Layout {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    // Expected bottom-left corner and size in canvas units, for canvas width w.
    std::function<UIRect(float w)> expected;
  };
  // The size is the anchor span times the canvas size plus sizeDelta. The pivot sits at the same
  // fraction of the anchor span, moved by the position. For the last row the width is w / 2 and
  // the height 1920 - 60 = 1860; the left edge is w / 8 + 40 - w / 8 = 40, as the pivot's share
  // cancels out.
  const std::vector<Layout> layouts = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100},
       [](float w) { return UIRect{w / 2 - 100, 910, 200, 100}; }},
      {"top-right corner, pivot on the corner", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50},
       [](float w) { return UIRect{w - 120, 1840, 100, 50}; }},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50},
       [](float) { return UIRect{10, 20, 100, 50}; }},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200},
       [](float w) { return UIRect{50, 100, w - 100, 1720}; }},
      {"bar along the top, pivot at its top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150},
       [](float w) { return UIRect{0, 1770, w, 150}; }},
      {"left half, pivot off centre, moved", {0, 0}, {0.5f, 1}, {0.25f, 0}, {40, 60}, {0, -60},
       [](float w) { return UIRect{40, 60, w / 2, 1860}; }},
  };
  struct Screen {
    Vec2 pixels;
    float canvasWidth;
  };
  // The canvas is 1920 units high on each of these screens and its width follows the aspect ratio:
  // 1536 * 1920 / 2048 = 1440. The second screen has the shape of the first at half the pixels, so
  // the layout must not change.
  const std::vector<Screen> screens = {{{1080, 1920}, 1080}, {{540, 960}, 1080}, {{1536, 2048}, 1440}};
  for (const Screen& screen : screens) {
    Input::SetScreenSize(screen.pixels);
    ExpectNear(ui::CanvasSize(), {screen.canvasWidth, 1920}, "canvas size");
    for (const Layout& l : layouts) {
      auto* go = Rect(l.name, canvas);
      auto* rt = go->GetComponent<RectTransform>();
      rt->anchorMin = l.anchorMin;
      rt->anchorMax = l.anchorMax;
      rt->pivot = l.pivot;
      rt->sizeDelta = l.sizeDelta;
      rt->setAnchoredPosition(l.position);
      std::string what = std::string(l.name) + " at " + std::to_string(int(screen.pixels.x)) + "x" +
                         std::to_string(int(screen.pixels.y));
      UIRect want = l.expected(screen.canvasWidth);
      // Corner 0 is the bottom left and corner 2 the top right.
      auto corners = ui::PlacementOf(go).CanvasCorners();
      ExpectNear(corners[0], want.min(), what + " bottom-left");
      ExpectNear(corners[2], want.max(), what + " top-right");
      ExpectNear(ui::CanvasToScreen(corners[0]), want.min() * (screen.pixels.y / 1920), what + " in pixels");
      ExpectNear(rt->rect().size(), want.size(), what + " size");
      // The screen point of the rect's centre maps back to its centre in own space.
      auto local = ui::ScreenPointToLocalPoint(go, ui::CanvasToScreen(want.center()));
      // The result may be empty, so this has to stop the test before the value is read below.
      ASSERT_TRUE(local) << what;
      ExpectNear(*local, rt->rect().center(), what + " inverse");
      // Removes the object at once, so each layout is measured on a canvas without the earlier
      // ones.
      DestroyImmediate(go);
    }
  }
}

TEST_F(RectMath, ScaleAndTurnOfAncestorsApplyToChildren) {
  auto* parent = Rect("wheel", canvas, {0, 0}, {400, 400});
  parent->transform().setLocalScale({2, 2, 0});  // a zero z scale must not matter
  parent->transform().setLocalEulerAngles({0, 0, 90});
  auto* child = Rect("segment", parent, {100, 0}, {20, 10});
  ui::Placement p = ui::PlacementOf(child);
  // (100, 0) turned a quarter counter-clockwise and doubled: 200 units above the centre.
  ExpectNear(p.ToCanvas({0, 0}), kCentre + Vec2(0, 200), "child centre");
  EXPECT_NEAR(p.rotation(), 90, 1e-3f);
  ExpectNear(p.scale(), {2, 2}, "scale");
  // The corner is (90, -5) in the parent's space. A quarter turn makes it (5, 90) and the scale of
  // 2 makes it (10, 180).
  ExpectNear(p.CanvasCorners()[0], kCentre + Vec2(10, 180), "bottom-left corner after the turn");
}

TEST_F(RectMath, TransformAndAnchoredPositionStayInStep) {
  auto* go = Rect("badge", canvas, {0, 0}, {100, 100});
  auto* rt = go->GetComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {1, 1};
  rt->setAnchoredPosition({-50, -50});
  // The parent's space has its origin at the canvas centre: the top-right anchor is (540, 960).
  ExpectNear(Vec2(go->transform().localPosition()), {490, 910}, "local position follows the setter");

  go->transform().setLocalPosition({400, 800, 0});  // a tween moving the Transform
  // Counted from the anchor at (540, 960): 400 - 540 = -140 and 800 - 960 = -160.
  ExpectNear(rt->anchoredPosition(), {-140, -160}, "anchored position follows the Transform");

  // A wider window keeps the anchored position: the badge stays at the right edge.
  go->transform().setLocalPosition({490, 910, 0});
  Input::SetScreenSize({1440, 1920});
  ExpectNear(ui::PlacementOf(go).CanvasCorners()[2], {1440 - 0.0f, 1920 - 0.0f}, "top-right after resize");
  ExpectNear(rt->anchoredPosition(), {-50, -50}, "anchored position kept");
  // The canvas is now 1440 wide, so the anchor moves to x = 720 and the badge to 720 - 50 = 670; y
  // is unchanged.
  ExpectNear(Vec2(go->transform().localPosition()), {670, 910}, "local position moved");
}

TEST_F(RectMath, LayoutPositionsHoldAndCodeMovesAfterCreationWin) {
  const GameObject* screen = BuildTemplate(nlohmann::json::parse(R"({
    "name": "UI_CoinTween",
    "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
    "children": [
      {"name": "Root_Coin", "position": [5, 5, 0],
       "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
                       "pivot": [0, 1], "anchoredPosition": [30, -40], "sizeDelta": [200, 80]}]},
      {"name": "Coin", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100]}]}
    ]})"),
                                           "test layout");
  GameObject* copy = Instantiate(screen, &canvas->transform());
  GameObject* coinRoot = copy->transform().Find("Root_Coin")->gameObject();
  // The layout puts this coin at (0, 100). The frame run below must not lay it out again over the
  // position set here.
  GameObject* coin = copy->transform().Find("Coin")->gameObject();
  // A controller's creation code moves a coin before the first frame.
  coin->transform().setLocalPosition({-200, 300, 0});
  World::Get().RunFrame(1.0f / 60);
  // Corner 1 is the top left, which is also this object's pivot and anchor: 30 to the right of the
  // canvas corner and 40 below the top, 1920 - 40 = 1880.
  ExpectNear(ui::PlacementOf(coinRoot).CanvasCorners()[1], {30, 1880}, "layout anchored position wins over 'position'");
  // The same point counted from the middle of the canvas: 30 - 540 = -510 and 1880 - 960 = 920.
  ExpectNear(Vec2(coinRoot->transform().localPosition()), {-510, 920}, "local position relative to the screen centre");
  ExpectNear(ui::PlacementOf(coin).ToCanvas({0, 0}), kCentre + Vec2(-200, 300), "code move kept");
}

TEST_F(RectMath, ACopyKeepsItsAnchoredPositionInItsNewParent) {
  auto* badge = Rect("HD", canvas, {-50, -50}, {40, 40});
  auto* rt = badge->GetComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {1, 1};
  rt->setAnchoredPosition({-50, -50});
  auto* button = Rect("Btn_skin", canvas, {0, 0}, {200, 200});
  GameObject* copy = Instantiate(badge, &button->transform());
  // The button's top-right corner is 100 from its centre on both axes, and the kept offset of -50
  // leaves 50.
  ExpectNear(ui::PlacementOf(copy).ToCanvas({0, 0}), kCentre + Vec2(50, 50), "anchored to the new parent's corner");
  // The canvas object sits at the origin, so a world position is an offset from its centre.
  GameObject* placed = Instantiate(badge, Vec3(-30, 0, 0), Quat(1, 0, 0, 0), &button->transform());
  // Here the given position wins over the copied anchored position, which would have led to (50,
  // 50) again.
  ExpectNear(ui::PlacementOf(placed).ToCanvas({0, 0}), kCentre + Vec2(-30, 0), "an Instantiate position is kept");
}

TEST_F(RectMath, AHiddenPartOfASceneMovedBeforeItIsShownKeepsTheMove) {
  // The scene below brings its own object named Canvas, and Find must not meet the fixture's. The
  // canvas member is not to be used after this line.
  DestroyImmediate(canvas);
  BuildScene(nlohmann::json::parse(R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Tips", "active": false, "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 500]}]}]}]})"),
             "test scene", World::Get().activeScene());
  GameObject* tips = GameObject::Find("Canvas")->transform().Find("Tips")->gameObject();
  // The layout already holds for an inactive object and before any frame has run.
  ExpectNear(Vec2(tips->transform().localPosition()), {0, 500}, "laid out at load");
  tips->transform().setLocalPosition({0, 200, 0});
  // Showing the object and running its first frame are the two moments at which the layout's 500
  // could come back over the 200 set by code.
  tips->SetActive(true);
  World::Get().RunFrame(1.0f / 60);
  ExpectNear(ui::PlacementOf(tips).ToCanvas({0, 0}), kCentre + Vec2(0, 200), "moved while hidden");
}

}  // namespace
}  // namespace rb::test
