/*
 * Draws canvas widgets into the test target and reads pixels back, to check where images and text
 * land and how colour, alpha, sprite and fill act on them. Widgets are placed in canvas units and
 * probed at half those numbers: one centred at (540, 960) has its middle at pixel (270, 480), with
 * y counted from the bottom. Table tests make a widget, call Draw, probe, and then call Fresh,
 * since a widget left over would show in the next case. Pixels that nothing covers are expected to
 * be black.
 */
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "render_fixture.h"

namespace rb::render_test {
namespace {

// The canvas is 1080 x 1920 units on the 540 x 960 target: two units a pixel.
class UiPixels : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // A skip in the base's SetUp returns only from that function, so this one has to ask before it
    // builds a world.
    if (!IsSkipped()) Fresh();
  }
  // An empty world with only the canvas (between the cases of a table).
  void Fresh() {
    // This ends the old canvas and its widgets, so canvas_ is set again at once and widget
    // pointers from before must not be used.
    World::Get().Reset();
    canvas_ = GameObject::Create("Canvas");
    canvas_->AddComponent<Canvas>();
  }
  // A widget centred at a canvas point.
  template <class T>
  T* Widget(Vec2 centre, Vec2 size) {
    auto* go = GameObject::Create("Widget", &canvas_->transform());
    auto* rt = go->AddComponent<RectTransform>();
    // With both anchors in the canvas's bottom left corner, the anchored position is a plain
    // canvas point and sizeDelta is the full size.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = size;
    rt->setAnchoredPosition(centre);
    return go->AddComponent<T>();
  }

  GameObject* canvas_ = nullptr;
};

TEST_F(UiPixels, ImageCoversItsRectangleOverThe3DView) {
  AddCamera();
  auto* box = GameObject::Create("Box");
  box->transform().setPosition({0, 0, 5});
  box->AddComponent<MeshRenderer>()->primitive = "Box";
  Widget<Image>({540, 960}, {200, 100})->color = {0, 0, 1, 1};
  Draw();
  // Pixels (220, 455)..(320, 505).
  EXPECT_EQ(Pixel(225, 460), Rgb(0, 0, 255));
  EXPECT_EQ(Pixel(315, 500), Rgb(0, 0, 255));
  EXPECT_EQ(Pixel(270, 510), Rgb(255, 255, 255));  // the box above it
  EXPECT_EQ(Pixel(10, 10), Rgb(0, 0, 0));
}

TEST_F(UiPixels, AlphaBlendsAndZeroAlphaDrawsNothing) {
  struct Case {
    float alpha;
    Rgb expected;
  };
  // Half-transparent red over black is 0.5 * 255 = 127.5; the tolerance of 2 leaves room for
  // rounding and blending.
  for (const Case& c : {Case{1, {255, 0, 0}}, Case{0.5f, {128, 0, 0}}, Case{0, {0, 0, 0}}}) {
    Widget<Image>({540, 960}, {100, 100})->color = {1, 0, 0, c.alpha};
    Draw();
    EXPECT_TRUE(Near(Pixel(270, 480), c.expected, 2)) << "alpha " << c.alpha << ": " << Pixel(270, 480);
    Fresh();
  }
}

TEST_F(UiPixels, SpriteTimesColour) {
  WritePicture("RenderTest/Yellow", 8, 8, {1, 1, 0, 1});
  auto* image = Widget<Image>({540, 960}, {100, 100});
  image->sprite = "RenderTest/Yellow";
  image->color = {1, 0.5f, 1, 1};
  Draw();
  // The product is taken channel by channel: (1, 1, 0) times (1, 0.5, 1) is (1, 0.5, 0), or about
  // (255, 128, 0).
  EXPECT_TRUE(Near(Pixel(270, 480), {255, 128, 0}, 2)) << Pixel(270, 480);
}

TEST_F(UiPixels, FillShowsItsPartOfTheRectangle) {
  // A 400 x 400 unit image: pixels (170, 380)..(370, 580); probes 50 px in from each side.
  struct Case {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<std::pair<int, int>> filled, empty;
  };
  const std::pair<int, int> left{220, 480}, right{320, 480}, bottom{270, 430}, top{270, 530};
  // A half radial fill has its edge along x = 270, right through the top and bottom probes, so
  // those cases use only left and right. Three quarters clockwise from the bottom end at the right
  // edge's middle; the empty quarter is the lower right, where (320, 440) lies, 50 right of and 40
  // below the centre.
  const std::vector<Case> cases = {
      {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.5f, {left}, {right}},
      {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.5f, {right}, {left}},
      {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.5f, {bottom}, {top}},
      {"vertical from the top", FillMethod::Vertical, 1, true, 0.5f, {top}, {bottom}},
      // From the bottom clockwise on the screen: bottom, left, top.
      {"radial clockwise", FillMethod::Radial360, 0, true, 0.5f, {left}, {right}},
      {"radial counter-clockwise", FillMethod::Radial360, 0, false, 0.5f, {right}, {left}},
      {"radial three quarters", FillMethod::Radial360, 0, true, 0.75f, {left, top}, {{320, 440}}},
      {"empty", FillMethod::Horizontal, 0, true, 0, {}, {left, right}},
  };
  for (const Case& c : cases) {
    auto* image = Widget<Image>({540, 960}, {400, 400});
    image->color = Color::White();
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    // The fill settings are all written before Draw, so one frame shows their combined effect.
    image->setFillAmount(c.amount);
    Draw();
    for (auto [x, y] : c.filled) EXPECT_EQ(Pixel(x, y), Rgb(255, 255, 255)) << c.name << " at " << x << ", " << y;
    for (auto [x, y] : c.empty) EXPECT_EQ(Pixel(x, y), Rgb(0, 0, 0)) << c.name << " at " << x << ", " << y;
    Fresh();
  }
}

TEST_F(UiPixels, HalfFilledBarCoversHalfItsArea) {
  auto* image = Widget<Image>({540, 960}, {400, 400});
  image->fillMethod = FillMethod::Horizontal;
  image->setFillAmount(0.5f);
  Draw();
  // The image is 200 x 200 pixels, so half of it is 100 columns of 200; the tolerance of 200
  // allows the edge to be off by one column.
  EXPECT_NEAR(CountDiffering(170, 380, 370, 580, {0, 0, 0}), 100 * 200, 200);
}

TEST_F(UiPixels, ChineseTextDrawsGlyphsWhereItsAlignmentPutsThem) {
  struct Case {
    TextAnchor anchor;
    int x0, x1;  // the pixel columns that hold glyphs
  };
  // A 1000 x 200 unit rectangle: pixels (20, 430)..(520, 530).
  for (const Case& c : {Case{TextAnchor::MiddleLeft, 20, 270}, Case{TextAnchor::MiddleRight, 270, 520}}) {
    auto* text = Widget<Text>({540, 960}, {1000, 200});
    text->text = "你好世界";
    text->fontSize = 80;
    text->alignment = c.anchor;
    Draw();
    int glyphs = CountDiffering(c.x0, 430, c.x1, 530, {0, 0, 0});
    // A low floor that only proves glyphs were drawn, as the exact number depends on the font.
    EXPECT_GT(glyphs, 300) << static_cast<int>(c.anchor);
    // The whole target must hold no more glyph pixels than the expected half; one stray pixel
    // elsewhere would make the counts differ. At 80 units a character is about 40 pixels wide, so
    // four take some 160 of the 250 columns.
    EXPECT_EQ(CountDiffering(0, 0, kWidth, kHeight, {0, 0, 0}), glyphs) << static_cast<int>(c.anchor);
    Fresh();
  }
}

}  // namespace
}  // namespace rb::render_test
