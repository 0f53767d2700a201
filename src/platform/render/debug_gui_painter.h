// Draws the debug overlay's widgets (platform/debug_gui) over the frame, with Dear
// ImGui's OpenGL 3 backend. Its GL objects live and go with the renderer's context.
#pragma once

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
};

}  // namespace rb::render
