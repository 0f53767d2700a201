/*
 * Gives a frame somewhere to be drawn: the window's framebuffer, or an off-screen one rebuilt when
 * the requested size changes. Bind comes first, as it sets the size that Read uses.
 */
#include "platform/render/frame_target.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace rb::render {

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  // Zero means nothing was made, as for the window kind, so repeated calls do nothing.
  if (!framebuffer_) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
}

void FrameTarget::Bind(int width, int height) {
  // The stored action is cleared before it runs, so it may register another for the following
  // Bind.
  if (beforeNextBind_) std::exchange(beforeNextBind_, nullptr)();
  // The window kind leaves framebuffer_ at 0, GL's default framebuffer, so the shared bind at the
  // end serves both kinds.
  if (kind_ == Kind::Window) {
    width_ = width;
    height_ = height;
  } else if (!framebuffer_ || width != width_ || height != height_) {
    Release();
    width_ = width;
    height_ = height;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      throw std::runtime_error("frame target " + std::to_string(width) + "x" + std::to_string(height) +
                               " is incomplete (status " + std::to_string(status) + ")");
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

std::vector<unsigned char> FrameTarget::Read() const {
  // The cast makes the whole product size_t. At four bytes a pixel, 1920x1080 takes 8,294,400
  // bytes.
  std::vector<unsigned char> pixels(static_cast<size_t>(width_) * height_ * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace rb::render
