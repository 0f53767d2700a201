// The renderer's entry points for the app: the display for App::makeDisplay, and the
// frame's render stage.
#pragma once

#include <memory>

#include "platform/app/app.h"
#include "platform/app/display.h"

namespace rb::render {

// The window, or for headless runs the offscreen display; when no GL context can be
// made headless, a NullDisplay (logged as a warning). Nullptr when the window cannot
// be opened. Installs the render stage.
std::unique_ptr<Display> MakeDisplay(const AppOptions& options);

// Adds the render stage to the world's frame (once): the open display draws the frame.
void Install();

}  // namespace rb::render
