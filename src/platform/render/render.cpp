/*
 * Chooses the display the app draws to and hooks drawing into the world's frame. The installed
 * stage holds no display: it asks for the current one each time it runs, and does nothing while
 * there is none.
 */
#include "platform/render/render.h"

#include "platform/core/log.h"
#include "platform/render/gl_display.h"
#include "platform/scene/world.h"

namespace rb::render {
namespace {

// A named type, so that Install() can recognise its own slot.
struct RenderStage {
  void operator()() const {
    if (GlDisplay* display = GlDisplay::current()) display->RenderStage();
  }
};

}  // namespace

void Install() {
  auto& slots = World::Get().stages.render;
  // A slot that already holds a RenderStage ends the search, so calling MakeDisplay again does not
  // make the frame draw twice.
  for (auto& slot : slots) {
    if (slot.target<RenderStage>()) return;
  }
  slots.push_back(RenderStage{});
}

std::unique_ptr<Display> MakeDisplay(const AppOptions& options) {
  Install();
  std::string error;
  if (!options.headless) {
    auto window = GlDisplay::Open(GlDisplay::Kind::Window, options.width, options.height, error);
    if (!window) log::Error("cannot open the game window: " + error);
    return window;
  }
  if (auto offscreen = GlDisplay::Open(GlDisplay::Kind::Offscreen, options.width, options.height, error)) {
    return offscreen;
  }
  log::Warning("headless rendering is not available (" + error + "); frames are not drawn and screenshots fail");
  return std::make_unique<NullDisplay>(Vec2(options.width, options.height));
}

}  // namespace rb::render
