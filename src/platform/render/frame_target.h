// The picture a frame is drawn into: colour and depth in an off-screen framebuffer of
// the display's size. The window shows it by copying; screenshots read it back, so a
// screenshot never depends on what the window system keeps after a swap.
#pragma once

#include <epoxy/gl.h>

#include <vector>

namespace rb::render {

class FrameTarget {
 public:
  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Binds it for drawing, (re)made at this size first when needed.
  void Bind(int width, int height);
  // Copies the picture to the window's own framebuffer, scaled to its size.
  void BlitToWindow(int windowWidth, int windowHeight) const;
  // RGBA rows, the bottom row first.
  std::vector<unsigned char> Read() const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Release();
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace rb::render
