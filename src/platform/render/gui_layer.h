// A screen-sized, see-through picture kept between frames: drawn into only when what it
// shows changes, laid over the frame as one quad otherwise. Drawn with the GUI's blending
// onto clear, it holds premultiplied colours, so laying it over the frame gives what
// drawing its content there directly would. Needs a current GL context for its life.
#pragma once

#include <epoxy/gl.h>

#include <memory>

#include "platform/render/gl_program.h"

namespace rb::render {

class GuiLayer {
 public:
  GuiLayer() = default;
  ~GuiLayer();
  GuiLayer(const GuiLayer&) = delete;
  GuiLayer& operator=(const GuiLayer&) = delete;

  // Binds the layer, cleared and (re)made at this size, for drawing into.
  void BeginRedraw(int width, int height);
  // Binds again the target and viewport that were bound at BeginRedraw.
  void EndRedraw();
  // Lays the layer over the bound target.
  void Composite();

 private:
  void Make(int width, int height);
  void Release();
  // Drawn into `texture_`, laid over from a copy: llvmpipe waits for every pending
  // drawing before it samples a texture that was drawn into.
  GLuint framebuffer_ = 0, texture_ = 0, shown_ = 0, vertexArray_ = 0;
  int width_ = 0, height_ = 0;
  std::unique_ptr<GlProgram> program_;
  GLint previousFramebuffer_ = 0;
  GLint previousViewport_[4] = {};
};

}  // namespace rb::render
