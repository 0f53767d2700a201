// One frame's picture: the main camera's 3D view, then the UI on top, into the frame
// target. Needs a current GL context for its whole life.
#pragma once

#include "platform/render/frame_target.h"
#include "platform/render/gl_program.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/render/ui_renderer.h"

namespace rb::render {

class Renderer {
 public:
  // Throws std::runtime_error when a program does not build.
  Renderer();
  void RenderFrame(int width, int height);
  const FrameTarget& target() const { return target_; }
  FrameTarget& target() { return target_; }

 private:
  FrameTarget target_;
  TextureCache textures_;
  GlProgram flat_;
  SceneRenderer scene_;
  UiRenderer ui_;
};

}  // namespace rb::render
