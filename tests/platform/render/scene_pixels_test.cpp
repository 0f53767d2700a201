#include <nlohmann/json.hpp>

#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/static_batches.h"
#include "platform/scene/scene_file.h"
#include "render_fixture.h"

namespace rb::render_test {
namespace {

class ScenePixels : public RenderTest {
 protected:
  // Shadow scenes: a dim ambient, a sun shining straight down, a camera looking down the
  // ground from above and behind.
  static Camera* AddSunAndCamera() {
    RenderSettings::setAmbientLight({0.2f, 0.2f, 0.2f, 1});
    auto* sun = GameObject::Create("Sun");
    sun->transform().setEulerAngles({90, 0, 0});
    auto* light = sun->AddComponent<Light>();
    light->intensity = 0.6f;
    light->shadowStrength = 1;
    Camera* camera = AddCamera({0, 3, -5});
    camera->transform().setEulerAngles({20, 0, 0});
    return camera;
  }
};

constexpr int kCx = kWidth / 2, kCy = kHeight / 2;

MeshRenderer* AddBox(const Vec3& position, const Color& color, const Vec3& size = {1, 1, 1}) {
  auto* go = GameObject::Create("Box");
  go->transform().setPosition(position);
  auto* r = go->AddComponent<MeshRenderer>();
  r->primitive = "Box";
  r->params.size = size;
  r->material.color = color;
  return r;
}

TEST_F(ScenePixels, ClearsToTheCameraBackground) {
  AddCamera({0, 0, 0}, {0.2f, 0.4f, 0.6f, 1});
  Draw();
  for (auto [x, y] : {std::pair{0, 0}, {kCx, kCy}, {kWidth - 1, kHeight - 1}}) {
    EXPECT_TRUE(Near(Pixel(x, y), {51, 102, 153})) << Pixel(x, y) << " at " << x << ", " << y;
  }
}

TEST_F(ScenePixels, NothingLooksAtTheSceneShowsBlack) {
  AddBox({0, 0, 5}, {1, 0, 0, 1});
  Draw();
  EXPECT_EQ(Pixel(kCx, kCy), Rgb(0, 0, 0));
}

TEST_F(ScenePixels, SurfaceColourFromItsMaterial) {
  WritePicture("RenderTest/Green", 4, 4, {0, 1, 0, 1});
  struct Case {
    const char* name;
    Material material;
    Rgb expected;
  };
  Material plain, textured, glowing, seeThrough;
  plain.color = {1, 0, 0, 1};
  textured.texture = "RenderTest/Green";
  glowing.color = Color::Black();
  glowing.emission = {0, 0, 0.5f, 1};
  seeThrough.color = {1, 1, 1, 0.5f};
  seeThrough.transparent = true;
  for (const Case& c : {Case{"plain", plain, {255, 0, 0}}, Case{"textured", textured, {0, 255, 0}},
                        Case{"emission", glowing, {0, 0, 128}}, Case{"transparent", seeThrough, {128, 128, 128}}}) {
    World::Get().Reset();
    AddCamera();
    AddBox({0, 0, 5}, Color::White())->material = c.material;
    Draw();
    EXPECT_TRUE(Near(Pixel(kCx, kCy), c.expected)) << c.name << ": " << Pixel(kCx, kCy);
    EXPECT_EQ(Pixel(5, 5), Rgb(0, 0, 0)) << c.name;
  }
}

TEST_F(ScenePixels, WorldIsLeftHandedWithYUp) {
  // The camera looks along +z: +x shows on the right, +y at the top.
  struct Case {
    Vec3 position;
    int x0, y0, x1, y1;  // the screen half where the box must show
  };
  for (const Case& c : {Case{{2, 0, 8}, kCx, 0, kWidth, kHeight}, Case{{-2, 0, 8}, 0, 0, kCx, kHeight},
                        Case{{0, 3, 8}, 0, kCy, kWidth, kHeight}, Case{{0, -3, 8}, 0, 0, kWidth, kCy}}) {
    World::Get().Reset();
    AddCamera();
    AddBox(c.position, {1, 0, 0, 1});
    Draw();
    int inside = CountDiffering(c.x0, c.y0, c.x1, c.y1, {0, 0, 0});
    int all = CountDiffering(0, 0, kWidth, kHeight, {0, 0, 0});
    EXPECT_GT(inside, 100) << c.position.x << ", " << c.position.y;
    EXPECT_EQ(inside, all) << c.position.x << ", " << c.position.y;
  }
}

TEST_F(ScenePixels, PositiveYawTurnsTheViewTowardPlusX) {
  AddCamera()->transform().setEulerAngles({0, 90, 0});
  AddBox({5, 0, 0}, {0, 1, 0, 1});
  AddBox({0, 0, 5}, {1, 0, 0, 1});
  Draw();
  EXPECT_EQ(Pixel(kCx, kCy), Rgb(0, 255, 0));
}

TEST_F(ScenePixels, FieldOfViewSetPerFrameScalesTheView) {
  Camera* camera = AddCamera();
  AddBox({0, 0, 10}, {1, 0, 0, 1});
  std::vector<int> covered;
  for (float fov : {30.0f, 60.0f, 90.0f}) {
    camera->fieldOfView = fov;
    Draw();
    covered.push_back(CountDiffering(0, 0, kWidth, kHeight, {0, 0, 0}));
  }
  EXPECT_GT(covered[0], covered[1]);
  EXPECT_GT(covered[1], covered[2]);
  // The area goes with the square of tan(fov / 2).
  const float expected = std::pow(std::tan(30 * math::kDeg2Rad) / std::tan(15 * math::kDeg2Rad), 2);
  EXPECT_NEAR(static_cast<float>(covered[0]) / static_cast<float>(covered[1]), expected, expected * 0.05f);
}

TEST_F(ScenePixels, BackFacesOfGeneratedMeshesAreCulled) {
  // A triangle given in a template file, once facing the camera and once away from it.
  for (bool facing : {true, false}) {
    World::Get().Reset();
    ClearTemplates();
    AddCamera();
    nlohmann::json doc = {{"name", "Card"},
                          {"position", {0, 0, 5}},
                          {"components",
                           {{{"type", "MeshRenderer"},
                             {"vertices", {{-2, -2, 0}, facing ? nlohmann::json{0, 3, 0} : nlohmann::json{2, -2, 0},
                                           facing ? nlohmann::json{2, -2, 0} : nlohmann::json{0, 3, 0}}},
                             {"triangles", {0, 1, 2}},
                             {"color", "#ff0000"}}}}};
    const GameObject* card = BuildTemplate(doc, "Card.prefab.json");
    ASSERT_TRUE(card);
    Instantiate(card);
    Draw();
    EXPECT_EQ(Pixel(kCx, kCy), facing ? Rgb(255, 0, 0) : Rgb(0, 0, 0)) << (facing ? "facing" : "away");
  }
  ClearTemplates();
}

TEST_F(ScenePixels, SkyGradientByViewDirection) {
  auto sky = std::make_shared<Material>();
  sky->skyTop = {0, 0, 1, 1};
  sky->skyHorizon = {0, 1, 0, 1};
  sky->skyBottom = {1, 0, 0, 1};
  RenderSettings::setSkybox(sky);
  Camera* camera = AddCamera();
  camera->clearFlags = CameraClear::Skybox;
  struct Case {
    float pitch;
    Rgb centre;
    int margin;
  };
  // The sky is baked into cube-map texels: the two straddling the horizon each hold 6% of
  // the gradient's steep start (the square root of the height), hence its wider margin.
  for (const Case& c : {Case{-90, {0, 0, 255}, 6}, Case{0, {0, 255, 0}, 20}, Case{90, {255, 0, 0}, 6}}) {
    camera->transform().setEulerAngles({c.pitch, 0, 0});
    Draw();
    EXPECT_TRUE(Near(Pixel(kCx, kCy), c.centre, c.margin)) << "pitch " << c.pitch << ": " << Pixel(kCx, kCy);
  }
  camera->clearFlags = CameraClear::SolidColor;
  Draw();
  EXPECT_EQ(Pixel(kCx, kCy), Rgb(0, 0, 0));
}

TEST_F(ScenePixels, SkyShowsOnlyAroundSurfaces) {
  auto sky = std::make_shared<Material>();
  sky->skyTop = sky->skyHorizon = sky->skyBottom = {0, 1, 0, 1};
  RenderSettings::setSkybox(sky);
  AddCamera()->clearFlags = CameraClear::Skybox;
  RenderSettings::setAmbientLight(Color::White());
  AddBox({0, 0, 5}, {1, 0, 0, 1});
  Draw();
  EXPECT_TRUE(Near(Pixel(kCx, kCy), {255, 0, 0}, 6)) << Pixel(kCx, kCy);
  EXPECT_TRUE(Near(Pixel(10, 10), {0, 255, 0}, 6)) << Pixel(10, 10);
}

// A sphere wears an equirectangular picture as the content tools draw it: u = 0 along
// +z turning toward +x, the top row at +y. Seen from -z (u = 0.5 in the middle), the half
// u > 0.5 (toward -x) is on the left, u < 0.5 on the right, the top rows above.
TEST_F(ScenePixels, SphereWearsItsPictureFromPlusZTowardPlusX) {
  constexpr int kW = 64, kH = 32;
  std::vector<unsigned char> px;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const bool top = y < 12, west = x >= kW / 2;  // lat > 22.5 degrees; u >= 0.5
      px.insert(px.end(), {static_cast<unsigned char>(top || !west ? 255 : 0), static_cast<unsigned char>(top ? 255 : 0),
                           static_cast<unsigned char>(!top && west ? 255 : 0), 255});
    }
  }
  const auto file = root_ / "Resources/Balls/Test.png";
  std::filesystem::create_directories(file.parent_path());
  stbi_write_png(file.string().c_str(), kW, kH, 4, px.data(), kW * 4);
  AddCamera();
  auto* ball = GameObject::Create("Ball");
  ball->transform().setPosition({0, 0, 3});
  auto* r = ball->AddComponent<MeshRenderer>();
  r->primitive = "Sphere";
  r->params.radius = 1;
  r->params.segments = 48;
  r->material.texture = "Balls/Test";
  Draw();
  EXPECT_TRUE(Near(Pixel(kCx - 90, kCy - 60), {0, 0, 255}, 12)) << Pixel(kCx - 90, kCy - 60);
  EXPECT_TRUE(Near(Pixel(kCx + 90, kCy - 60), {255, 0, 0}, 12)) << Pixel(kCx + 90, kCy - 60);
  EXPECT_TRUE(Near(Pixel(kCx, kCy + 200), {255, 255, 0}, 12)) << Pixel(kCx, kCy + 200);
}

// The picture layer wraps round the view: u = 0 along +z turning toward +x, the top row
// up, repeated across the seam; its alpha lets the gradient through.
TEST_F(ScenePixels, SkyPictureLiesOverTheGradientByDirection) {
  const Rgb grey{128, 128, 128};
  const unsigned char px[2][4][4] = {{{255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 255, 0}, {0, 0, 255, 255}},
                                     {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 0, 255}, {255, 255, 255, 128}}};
  const auto file = root_ / "Resources/Skys/Test.png";
  std::filesystem::create_directories(file.parent_path());
  stbi_write_png(file.string().c_str(), 4, 2, 4, px, 16);
  auto sky = std::make_shared<Material>();
  sky->skyTop = sky->skyHorizon = sky->skyBottom = {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
  sky->skyTexture = "Skys/Test";
  RenderSettings::setSkybox(sky);
  Camera* camera = AddCamera();
  camera->clearFlags = CameraClear::Skybox;
  struct Case {
    float yaw, pitch;  // pitch as Euler x: negative looks up
    Rgb centre;
  };
  // Texel centres sit at yaw 45 + 90k and 45 degrees above or below the horizon.
  for (const Case& c : {Case{45, -45, {255, 0, 0}}, Case{135, -45, {0, 255, 0}}, Case{225, -45, grey}, Case{315, -45, {0, 0, 255}},
                        Case{0, -45, {128, 0, 128}}, Case{45, 45, {255, 255, 255}}, Case{225, 45, {255, 255, 0}},
                        Case{315, 45, {191, 191, 191}}}) {
    camera->transform().setEulerAngles({c.pitch, c.yaw, 0});
    Draw();
    EXPECT_TRUE(Near(Pixel(kCx, kCy), c.centre, 6)) << "yaw " << c.yaw << " pitch " << c.pitch << ": " << Pixel(kCx, kCy);
  }
}

// The ground takes the shadow however it is drawn: plain, textured, or lit on both faces
// (each look has a program of its own).
TEST_F(ScenePixels, DirectionalLightCastsShadows) {
  WritePicture("Ground/White", 2, 2, Color::White());
  struct Case {
    const char* look;
    const char* texture;
    bool twoSided;
  };
  for (const Case& c : {Case{"plain", "", false}, Case{"textured", "Ground/White", false}, Case{"two-sided", "", true}}) {
    World::Get().Reset();
    Camera* camera = AddSunAndCamera();
    MeshRenderer* ground = AddBox({0, 0, 8}, Color::White(), {20, 0.1f, 30});
    ground->material.texture = c.texture;
    ground->material.twoSided = c.twoSided;
    AddBox({3, 12, 8}, Color::White());  // over (3, 0, 8), above the view
    Draw();
    auto at = [&](const Vec3& world) {
      Vec3 s = camera->WorldToScreenPoint(world, {kWidth, kHeight});
      return Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    Rgb shaded = at({3, 0.05f, 8}), lit = at({-3, 0.05f, 8});
    EXPECT_TRUE(Near(lit, {204, 204, 204}, 6)) << c.look << ": " << lit;
    EXPECT_TRUE(Near(shaded, {51, 51, 51}, 6)) << c.look << ": " << shaded;
  }
}

TEST_F(ScenePixels, OneSidedSurfaceFacingTheLightCastsAShadow) {
  Camera* camera = AddSunAndCamera();
  AddBox({0, 0, 8}, Color::White(), {20, 0.1f, 30});
  auto* roof = GameObject::Create("Roof");
  roof->transform().setPosition({3, 12, 8});
  auto* r = roof->AddComponent<MeshRenderer>();
  r->primitive = "Plane";  // faces up, toward the light
  r->params.size = {2, 1, 2};
  Draw();
  Vec3 s = camera->WorldToScreenPoint({3, 0.05f, 8}, {kWidth, kHeight});
  Rgb shaded = Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  EXPECT_TRUE(Near(shaded, {51, 51, 51}, 6)) << shaded;
}

// Shapes that stand still are drawn merged into batches after a while: the picture is
// the one of the first frame, when the small shapes went into that frame's batches of
// moving shapes (turned, mirrored and shadowed ones included), and a batched shape that
// moves or goes away is drawn where it is now.
class BatchPixels : public ScenePixels {
 protected:
  std::vector<Rgb> Picture() const {
    std::vector<Rgb> all;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) all.push_back(Pixel(x, y));
    }
    return all;
  }
  // Draws until everything standing still is batched.
  void DrawStill() {
    for (int i = 0; i <= render::StaticBatches::kStillFrames; ++i) Draw();
  }
};

TEST_F(BatchPixels, StillShapesLookTheSameBatched) {
  AddSunAndCamera();
  AddBox({0, 0, 8}, Color::White(), {20, 0.1f, 30});
  AddBox({-1.5f, 0.5f, 5}, {1, 0, 0, 1})->transform().setEulerAngles({0, 30, 0});
  AddBox({1.5f, 0.5f, 5}, {0, 0, 1, 1})->transform().setLocalScale({-1, 1, 2});
  AddBox({0, 3, 9}, {0, 1, 0, 1});  // casts a shadow ahead
  Draw();
  const std::vector<Rgb> alone = Picture();
  DrawStill();
  const std::vector<Rgb> batched = Picture();
  int differing = 0;
  for (size_t i = 0; i < alone.size(); ++i) differing += Near(alone[i], batched[i], 8) ? 0 : 1;
  // Positions moved on the CPU instead of in the shader may round an edge pixel apart.
  EXPECT_LE(differing, 20) << "of " << alone.size() << " pixels";
}

TEST_F(BatchPixels, ABatchedShapeThatMovesOrGoesIsDrawnWhereItIs) {
  Camera* camera = AddSunAndCamera();
  AddBox({0, 0, 8}, Color::White(), {20, 0.1f, 30});
  MeshRenderer* mover = AddBox({-2, 0.5f, 6}, {1, 0, 0, 1});
  MeshRenderer* leaver = AddBox({2, 0.5f, 6}, {0, 0, 1, 1});
  DrawStill();
  auto at = [&](const Vec3& world) {
    Vec3 s = camera->WorldToScreenPoint(world, {kWidth, kHeight});
    return Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  const Rgb ground = at({0, 0.05f, 6});
  ASSERT_FALSE(Near(at({-2, 0.5f, 6}), ground, 8));
  mover->transform().setPosition({-2, 0.5f, 9});
  leaver->gameObject()->SetActive(false);
  Draw();
  EXPECT_TRUE(Near(at({-2, 0.05f, 6}), ground, 8)) << at({-2, 0.05f, 6});
  EXPECT_FALSE(Near(at({-2, 0.5f, 9}), ground, 8)) << "the moved box shows at its new place";
  EXPECT_TRUE(Near(at({2, 0.05f, 6}), ground, 8)) << "the inactive box is gone: " << at({2, 0.05f, 6});
}

TEST_F(ScenePixels, ParticlesShowWhileTheyLive) {
  AddCamera();
  auto* go = GameObject::Create("Burst");
  go->transform().setPosition({0, 0, 5});
  auto* burst = go->AddComponent<ParticleSystem>();
  burst->count = 10;
  burst->speed = 0;
  burst->size = 1;
  burst->lifetime = 0.5f;
  burst->startColor = burst->endColor = Color::White();
  burst->Play();
  Draw();
  EXPECT_GT(Pixel(kCx, kCy).r, 200);
  burst->Simulate(0.6f);
  Draw();
  EXPECT_EQ(Pixel(kCx, kCy), Rgb(0, 0, 0));
}

}  // namespace
}  // namespace rb::render_test
