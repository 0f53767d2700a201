/*
 * Reads the current display's pixels back and wraps them in a new texture of the display's size;
 * without a display or with an empty window it gives nullptr.
 */
#include "platform/render/screen_capture.h"

#include "platform/render/gl_display.h"

namespace rb::render {

std::shared_ptr<PixelTexture> CaptureScreen() {
  GlDisplay* display = GlDisplay::current();
  if (!display) return nullptr;
  const Vec2 size = display->size();
  if (size.x <= 0 || size.y <= 0) return nullptr;  // minimised
  auto pixels = display->ReadPixels();
  return std::make_shared<PixelTexture>(static_cast<int>(size.x), static_cast<int>(size.y), pixels);
}

}  // namespace rb::render
