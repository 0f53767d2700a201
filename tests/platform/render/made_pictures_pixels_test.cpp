// Pictures code makes at run time: textures from pixels, an image's own shader with
// named parameters, a mesh drawn sub-mesh by sub-mesh with a material list.
#include <fstream>
#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen_capture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "render_fixture.h"

namespace rb::render_test {
namespace {

class MadePictures : public RenderTest {
 protected:
  // A widget of 200 x 200 canvas units in the middle: pixels (220, 430)..(320, 530).
  template <class T>
  T* CentredWidget() {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* go = GameObject::Create("Widget", &canvas->transform());
    // The 200 units come out as 100 pixels, 50 on each side of the screen centre (270, 480).
    go->AddComponent<RectTransform>()->sizeDelta = {200, 200};
    return go->AddComponent<T>();
  }
  // Sets the texels without calling Apply: a new texture shows them at its first draw, and only
  // later changes need Apply.
  static std::shared_ptr<PixelTexture> Filled(Rgba32 c) {
    auto t = std::make_shared<PixelTexture>(4, 4);
    for (auto& texel : t->texels()) texel = c;
    return t;
  }
};

TEST_F(MadePictures, TextureFromPixelsShowsAndChangesOnlyAfterApply) {
  auto texture = Filled({255, 0, 0, 255});
  CentredWidget<RawImage>()->pixelTexture = texture;
  Draw();
  EXPECT_EQ(Pixel(270, 480), Rgb(255, 0, 0));
  // This changes only the texels in memory; the next picture must still be red, which proves that
  // drawing alone does not pick them up.
  for (auto& texel : texture->texels()) texel = {0, 0, 255, 255};
  Draw();
  EXPECT_EQ(Pixel(270, 480), Rgb(255, 0, 0)) << "not applied yet";
  texture->Apply();
  Draw();
  EXPECT_EQ(Pixel(270, 480), Rgb(0, 0, 255));
}

TEST_F(MadePictures, RowsStartAtTheBottom) {
  auto texture = Filled({0, 255, 0, 255});
  // Four rows over 100 pixels make 25 pixels each: row 0 covers y 430 to 455, where 440 is read,
  // and the green row 3 covers 505 to 530, where 520 is read.
  for (int x = 0; x < 4; ++x) texture->SetPixel(x, 0, {255, 255, 0, 255});
  CentredWidget<Image>()->pixelSprite = texture;
  Draw();
  EXPECT_EQ(Pixel(270, 440), Rgb(255, 255, 0));
  EXPECT_EQ(Pixel(270, 520), Rgb(0, 255, 0));
}

TEST_F(MadePictures, TheScreenReadBackIsTheLastPicture) {
  CentredWidget<Image>()->color = {1, 0, 1, 1};
  Draw();
  auto shot = render::CaptureScreen();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), kWidth);
  EXPECT_EQ(shot->height(), kHeight);
  EXPECT_EQ(shot->GetPixel(270, 480), (Rgba32{255, 0, 255, 255}));
  // A corner outside the widget: nothing is drawn there, yet it reads back as opaque black.
  EXPECT_EQ(shot->GetPixel(10, 10), (Rgba32{0, 0, 0, 255}));
}

TEST_F(MadePictures, ImageMaterialDrawsWithItsShaderAndNamedParameters) {
  // The material's shader name is this path below Resources without the extension; the fixture
  // deletes the folder after the test.
  auto file = root_ / "Resources" / "Shaders" / "Tint.frag";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "#version 330 core\nin vec2 vUv;\nin vec4 vColor;\nuniform sampler2D uTexture;\n"
                         "uniform vec4 _Tint;\nuniform float _Half;\nout vec4 fragColor;\n"
                         "void main() { fragColor = vec4(_Tint.rgb * (vUv.x < 0.5 ? _Half : 1.0), 1.0); }\n";
  auto* image = CentredWidget<Image>();
  image->material = std::make_shared<Material>();
  image->material->shader = "Shaders/Tint";
  image->material->SetColor("_Tint", {0, 1, 1, 1});
  image->material->SetFloat("_Half", 0.5f);
  // The shader declares no such uniform; a parameter without one must not disturb the drawing.
  image->material->SetFloat("_Unused", 3);
  Draw();
  // The widget starts at x = 220 and is 100 wide, so x = 300 has vUv.x near 0.8 and the full tint,
  // while x = 240 has 0.2 and half of it: 0.5 * 255 is about 128.
  EXPECT_TRUE(Near(Pixel(300, 480), {0, 255, 255}, 2)) << Pixel(300, 480);
  EXPECT_TRUE(Near(Pixel(240, 480), {0, 128, 128}, 2)) << Pixel(240, 480);
}

TEST_F(MadePictures, SubMeshesDrawWithTheirMaterials) {
  AddCamera();
  auto* go = GameObject::Create("Pair");
  go->transform().setPosition({0, 0, 10});
  // Two quads facing the camera, left and right of the centre.
  mesh::MeshData pair;
  for (float x : {-2.0f, 0.5f}) {
    // Indices count from the start of the shared vertex list, so the second quad's begin at 4: 4,
    // 5, 6 and 4, 6, 7. Both quads wind clockwise as the camera sees them; the other way round
    // they would be culled as back faces.
    const int first = static_cast<int>(pair.vertices.size());
    pair.vertices.insert(pair.vertices.end(), {{x, -1, 0}, {x, 1, 0}, {x + 1.5f, 1, 0}, {x + 1.5f, -1, 0}});
    pair.triangles.insert(pair.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  // Each pair is a first position in `triangles` and a count of indices, not of triangles: two
  // triangles a quad make 6.
  pair.subMeshes = {{0, 6}, {6, 6}};
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetMesh(pair);
  // Materials match sub-meshes by position, and the fixture's white ambient light lets their exact
  // colours show.
  r->materials = {Material{}, Material{}};
  r->materials[0].color = {1, 0, 0, 1};
  r->materials[1].color = {0, 0, 1, 1};
  Draw();
  const int cy = kHeight / 2;
  EXPECT_EQ(Pixel(kWidth / 2 - 60, cy), Rgb(255, 0, 0));
  EXPECT_EQ(Pixel(kWidth / 2 + 60, cy), Rgb(0, 0, 255));
  // The quads end at x = -0.5 and start again at 0.5, so the centre shows the camera's black
  // background.
  EXPECT_EQ(Pixel(kWidth / 2, cy), Rgb(0, 0, 0));
}

}  // namespace
}  // namespace rb::render_test
