// The picture a frame is drawn into: colour and depth, in an off-screen framebuffer of
// the display's size, or the window's own back buffer (no copy per frame; the swap
// shows it). Screenshots read an off-screen picture back, so a screenshot never
// depends on what the window system keeps after a swap.
#pragma once

#include <epoxy/gl.h>

#include <functional>
#include <utility>
#include <vector>

namespace rb::render {

class FrameTarget {
 public:
  enum class Kind { Offscreen, Window };
  explicit FrameTarget(Kind kind = Kind::Offscreen) : kind_(kind) {}
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Binds it for drawing, (re)made at this size first when needed.
  void Bind(int width, int height);
  // Runs `action` once, at the start of the next Bind (the window shows its last frame
  // there, just before the next one draws into its back buffer).
  void BeforeNextBind(std::function<void()> action) { beforeNextBind_ = std::move(action); }
  // RGBA rows, the bottom row first (the offscreen kind).
  std::vector<unsigned char> Read() const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Release();
  Kind kind_;
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  std::function<void()> beforeNextBind_;
  int width_ = 0, height_ = 0;
};

}  // namespace rb::render
