/*
 * Draws a frame in layers, each over the last, so the order of calls in RenderFrame matters.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/shader_sources.h"
#include "platform/ui/draw_list.h"

namespace rb::render {

// The header declares textures_ and flat_ before scene_ and ui_, so both are constructed when
// handed over.
Renderer::Renderer()
    : flat_(shaders::kFlatVertex, shaders::kFlatFragment, "flat"), scene_(flat_, textures_), ui_(flat_, textures_) {}

void Renderer::RenderFrame(FrameTarget& target, int width, int height) {
  // A scissor test left on would limit glClear to its box.
  glDisable(GL_SCISSOR_TEST);
  if (const Camera* camera = Camera::main()) {
    scene_.Render(*camera, target, width, height);
  } else {
    // Nothing looks at the scene: only the UI shows, on black.
    target.Bind(width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  ui_.Render(BuildDrawList(), Vec2(width, height));
  debugGui_.Draw();
}

}  // namespace rb::render
