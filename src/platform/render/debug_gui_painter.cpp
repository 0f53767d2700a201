#include "platform/render/debug_gui_painter.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include "platform/debug_gui/draw_output.h"

namespace rb::render {

DebugGuiPainter::~DebugGuiPainter() {
  if (ready_) ImGui_ImplOpenGL3_Shutdown();
}

void DebugGuiPainter::Draw() {
  ImDrawData* data = debug_gui::DrawData();
  if (!data) return;
  if (!ready_) {
    ImGui_ImplOpenGL3_Init("#version 330");
    ready_ = true;
  }
  ImGui_ImplOpenGL3_NewFrame();  // the first time: its program and the font texture
  const int generation = debug_gui::FontGeneration();
  if (fontGeneration_ != generation) {
    // Characters were added to the atlas since the texture was made.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
    fontGeneration_ = generation;
  }
  // The widgets may have been laid out before the texture existed (offscreen frames are
  // drawn only when a picture is asked for); the font's is the only texture they use.
  const ImTextureID font = ImGui::GetIO().Fonts->TexID;
  for (int i = 0; i < data->CmdListsCount; ++i) {
    for (ImDrawCmd& cmd : data->CmdLists[i]->CmdBuffer) cmd.TextureId = font;
  }
  ImGui_ImplOpenGL3_RenderDrawData(data);
}

}  // namespace rb::render
