// Draws the debug overlay's widgets (platform/debug_gui) over the frame, with Dear
// ImGui's OpenGL 3 backend. Its GL objects live and go with the renderer's context.
//
// On software GL each triangle costs the calling thread, and a console full of text is
// thousands of them; yet its windows change only with input or new lines. So the windows
// are drawn into a kept layer when their draw data differs from the last drawn, and the
// layer is laid over the frame otherwise. The labels above them (the frame meter) change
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
  std::vector<unsigned char> drawn_, current_;  // the windows' draw data: in the layer, this frame's
};

}  // namespace rb::render
