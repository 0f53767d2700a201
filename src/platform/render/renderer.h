// One frame's picture: the main camera's 3D view, then the UI on top, then the debug
// overlay, into a frame target. Needs a current GL context for its whole life.
#pragma once

#include "platform/render/debug_gui_painter.h"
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
  void RenderFrame(FrameTarget& target, int width, int height);
  // The window's back buffer, and the offscreen picture that screenshots read.
  FrameTarget& window() { return window_; }
  FrameTarget& offscreen() { return offscreen_; }

 private:
  FrameTarget window_{FrameTarget::Kind::Window}, offscreen_;
  TextureCache textures_;
  GlProgram flat_;
  SceneRenderer scene_;
  UiRenderer ui_;
  DebugGuiPainter debugGui_;
};

}  // namespace rb::render
