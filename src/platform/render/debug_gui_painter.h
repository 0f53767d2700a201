// Draws the debug overlay's widgets (platform/debug_gui) over the frame, with Dear
// ImGui's OpenGL 3 backend. Its GL objects live and go with the renderer's context.
//
// On software GL each triangle costs the calling thread, and a console full of text is
// thousands of them; yet its windows change only with input or new lines. So the windows
// are drawn into a kept layer once their draw data is the same two frames running, and
// the layer is laid over the frame while it stays so. While they change every frame
// (a burst of lines, a drag) they are drawn directly: a redrawn layer costs more than
// that, as it must be finished before it can be sampled. The labels above them (the frame meter) change
// on their own clock and are few: they are drawn directly every frame.
#pragma once

#include <vector>

#include "platform/render/gui_layer.h"

namespace rb::render {

class DebugGuiPainter {
 public:
  DebugGuiPainter() = default;
  ~DebugGuiPainter();
  DebugGuiPainter(const DebugGuiPainter&) = delete;
  DebugGuiPainter& operator=(const DebugGuiPainter&) = delete;

  // This frame's widgets over the bound target; nothing when no pass ran.
  void Draw();

 private:
  bool ready_ = false;
  int fontGeneration_ = 0;  // of the atlas in the font texture
  GuiLayer windows_;
  // The windows' draw data: this frame's, the last frame's, the one in the layer.
  std::vector<unsigned char> current_, previous_, layered_;
};

}  // namespace rb::render
