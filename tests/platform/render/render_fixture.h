// Pixel tests on the real renderer: one offscreen display (540 x 960, Mesa llvmpipe)
// shared by the whole test binary, a fresh world per test, a throw-away content root
// for pictures, and reads of the drawn frame. Skipped, not failed, where the machine
// cannot make a headless GL context.
#pragma once

#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/paths.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/gl_display.h"
#include "platform/render/render_settings.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace rb::render_test {

constexpr int kWidth = 540, kHeight = 960;

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Colour channels 0..255 within `tolerance` of each other.
inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline Rgb ToRgb(const Color& c) {
  auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {ch(c.r), ch(c.g), ch(c.b)};
}

class RenderTest : public ::testing::Test {
 protected:
  static render::GlDisplay* Display() {
    static std::string error;
    static std::unique_ptr<render::GlDisplay> display =
        render::GlDisplay::Open(render::GlDisplay::Kind::Offscreen, kWidth, kHeight, error);
    if (!display) std::cerr << "offscreen GL: " << error << '\n';
    return display.get();
  }

  void SetUp() override {
    if (!Display()) GTEST_SKIP() << "no headless OpenGL 3.3 context (SDL offscreen driver, EGL) on this machine";
    World::Get().Reset();
    Input::SetScreenSize({kWidth, kHeight});
    RenderSettings::setSkybox(nullptr);
    previousAmbient_ = RenderSettings::ambientLight();
    // White ambient light and no sun: surfaces show exactly their colour.
    RenderSettings::setAmbientLight(Color::White());
    previousRoot_ = paths::ContentRoot();
    root_ = std::filesystem::temp_directory_path() / ("rb_render_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root_);
    paths::SetContentRoot(root_.string());
  }

  void TearDown() override {
    if (root_.empty()) return;
    World::Get().Reset();
    RenderSettings::setSkybox(nullptr);
    RenderSettings::setAmbientLight(previousAmbient_);
    paths::SetContentRoot(previousRoot_);
    std::filesystem::remove_all(root_);
  }

  // A camera at `position` looking along +z, clearing to `background`.
  static Camera* AddCamera(const Vec3& position = {0, 0, 0}, const Color& background = Color::Black()) {
    auto* go = GameObject::Create("Camera3D");
    go->setTag("MainCamera");
    go->transform().setPosition(position);
    auto* camera = go->AddComponent<Camera>();
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = background;
    return camera;
  }

  // Resources/<path>.png of one colour.
  void WritePicture(const std::string& path, int w, int h, const Color& c) const {
    auto file = root_ / "Resources" / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    Rgb rgb = ToRgb(c);
    std::vector<unsigned char> px;
    for (int i = 0; i < w * h; ++i) {
      px.insert(px.end(), {static_cast<unsigned char>(rgb.r), static_cast<unsigned char>(rgb.g),
                           static_cast<unsigned char>(rgb.b), static_cast<unsigned char>(std::lround(c.a * 255))});
    }
    stbi_write_png(file.string().c_str(), w, h, 4, px.data(), w * 4);
  }

  // Draws the world and keeps the picture for Pixel().
  void Draw() {
    Display()->Draw();
    pixels_ = Display()->ReadPixels();
  }
  // (x, y) from the bottom-left.
  Rgb Pixel(int x, int y) const {
    const unsigned char* p = pixels_.data() + (static_cast<size_t>(y) * kWidth + x) * 4;
    return {p[0], p[1], p[2]};
  }
  // Pixels in [x0, x1) x [y0, y1) that differ from `background`.
  int CountDiffering(int x0, int y0, int x1, int y1, const Rgb& background) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += Near(Pixel(x, y), background, 8) ? 0 : 1;
    }
    return n;
  }

  std::filesystem::path root_;

 private:
  Color previousAmbient_;
  std::string previousRoot_;
  std::vector<unsigned char> pixels_;
};

}  // namespace rb::render_test
