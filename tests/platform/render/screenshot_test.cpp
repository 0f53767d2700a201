/*
 * Checks that a display's Screenshot writes a PNG whose size, colours and row order match what was
 * drawn. The tests set up a scene, draw a frame, save it under root_ and decode the file again
 * with stb_image, so they judge the picture on disk. Two of them use the fixture's display; the
 * last makes its own from AppOptions and draws through the world's frame loop.
 */
#include <stb_image.h>

#include "platform/render/render.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "render_fixture.h"

namespace rb::render_test {
namespace {

using Screenshot = RenderTest;

TEST_F(Screenshot, WritesThePictureAsPngOfTheTargetSize) {
  AddCamera({0, 0, 0}, {0, 1, 0, 1});
  Draw();
  const std::string file = (root_ / "shot.png").string();
  ASSERT_TRUE(Display()->Screenshot(file));
  int w = 0, h = 0, channels = 0;
  // The last argument asks stb_image for three bytes a pixel, so pixel (x, y) starts at (y * w +
  // x) * 3 whatever channels reports.
  std::unique_ptr<unsigned char, void (*)(void*)> png(stbi_load(file.c_str(), &w, &h, &channels, 3), stbi_image_free);
  ASSERT_TRUE(png);
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
  EXPECT_EQ(png.get()[0], 0);
  EXPECT_EQ(png.get()[1], 255);
  EXPECT_FALSE(Display()->Screenshot((root_ / "no-such-dir" / "shot.png").string()));
}

TEST_F(Screenshot, FileRowsRunTopDown) {
  // A red bar along the top of the screen: the PNG's first row.
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  auto* bar = GameObject::Create("Bar", &canvas->transform());
  auto* rt = bar->AddComponent<RectTransform>();
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  // With both anchors on the top edge and the pivot at the bar's own top, the 100 units of height
  // hang down from the edge of the screen.
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {0, 100};
  bar->AddComponent<Image>()->color = {1, 0, 0, 1};
  Draw();
  const std::string file = (root_ / "bar.png").string();
  ASSERT_TRUE(Display()->Screenshot(file));
  int w = 0, h = 0, channels = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> png(stbi_load(file.c_str(), &w, &h, &channels, 3), stbi_image_free);
  ASSERT_TRUE(png);
  EXPECT_EQ(png.get()[0], 255);
  // First pixel of the last row: the bar does not reach down here, so a picture saved upside down
  // would fail both checks.
  EXPECT_EQ(png.get()[(static_cast<size_t>(h - 1) * w) * 3], 0);
}

TEST_F(Screenshot, HeadlessAppDisplayDrawsRealFrames) {
  AppOptions options;
  options.headless = true;
  options.width = 270;
  options.height = 480;
  auto display = render::MakeDisplay(options);
  ASSERT_TRUE(display);
  EXPECT_EQ(display->size(), Vec2(270, 480));
  AddCamera({0, 0, 0}, {0, 0, 1, 1});
  World::Get().RunFrame(1.0f / 60);  // the render stage marks the frame
  const std::string file = (root_ / "app.png").string();
  ASSERT_TRUE(display->Screenshot(file));
  int w = 0, h = 0, channels = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> png(stbi_load(file.c_str(), &w, &h, &channels, 3), stbi_image_free);
  ASSERT_TRUE(png);
  EXPECT_EQ(w, 270);
  EXPECT_EQ(png.get()[2], 255);
}

}  // namespace
}  // namespace rb::render_test
