// The screen read back into memory: what the last frame drew, UI included.
#pragma once

#include <memory>

#include "platform/content/pixel_texture.h"

namespace rb::render {

// The whole screen at its size now, as a texture made in memory; nullptr when there is
// no GL display (headless runs that take no pictures draw nothing).
std::shared_ptr<PixelTexture> CaptureScreen();

}  // namespace rb::render
