#include "platform/render/debug_gui_painter.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include <utility>

#include "platform/debug_gui/draw_output.h"

namespace rb::render {
namespace {

template <typename T>
void Append(std::vector<unsigned char>& out, const T* data, int count) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  out.insert(out.end(), bytes, bytes + sizeof(T) * static_cast<std::size_t>(count));
}

// Everything that decides the pixels of `lists`, byte for byte: equal keys, equal pictures.
void KeyOf(const ImDrawData& data, ImDrawList* const* lists, int count, int fontGeneration,
           std::vector<unsigned char>& key) {
  key.clear();
  const int header[] = {static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x),
                        static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y), fontGeneration, count};
  Append(key, header, 4);
  Append(key, &data.DisplayPos, 1);
  for (int i = 0; i < count; ++i) {
    const ImDrawList& list = *lists[i];
    const int sizes[] = {list.VtxBuffer.Size, list.IdxBuffer.Size, list.CmdBuffer.Size};
    Append(key, sizes, 3);
    Append(key, list.VtxBuffer.Data, list.VtxBuffer.Size);
    Append(key, list.IdxBuffer.Data, list.IdxBuffer.Size);
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      const unsigned fields[] = {cmd.VtxOffset, cmd.IdxOffset, cmd.ElemCount};
      Append(key, &cmd.ClipRect, 1);
      Append(key, fields, 3);
      Append(key, &cmd.UserCallback, 1);
    }
  }
}

// `data` with only `count` of its lists from `first`.
ImDrawData Part(const ImDrawData& data, ImDrawList** first, int count) {
  ImDrawData part = data;
  part.CmdLists = first;
  part.CmdListsCount = count;
  part.TotalVtxCount = part.TotalIdxCount = 0;
  for (int i = 0; i < count; ++i) {
    part.TotalVtxCount += first[i]->VtxBuffer.Size;
    part.TotalIdxCount += first[i]->IdxBuffer.Size;
  }
  return part;
}

}  // namespace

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
  // The foreground list, drawn last, holds the labels above every window.
  const int count = data->CmdListsCount;
  const int windows = count > 0 && data->CmdLists[count - 1] == ImGui::GetForegroundDrawList() ? count - 1 : count;
  KeyOf(*data, data->CmdLists, windows, generation, current_);
  ImDrawData part = Part(*data, data->CmdLists, windows);
  if (current_ != layered_ && current_ == previous_) {
    windows_.BeginRedraw(static_cast<int>(data->DisplaySize.x * data->FramebufferScale.x),
                         static_cast<int>(data->DisplaySize.y * data->FramebufferScale.y));
    ImGui_ImplOpenGL3_RenderDrawData(&part);
    windows_.EndRedraw();
    layered_ = current_;
  }
  if (current_ == layered_) {
    windows_.Composite();
  } else {
    ImGui_ImplOpenGL3_RenderDrawData(&part);
  }
  std::swap(current_, previous_);
  if (windows == count) return;
  ImDrawData labels = Part(*data, data->CmdLists + windows, count - windows);
  ImGui_ImplOpenGL3_RenderDrawData(&labels);
}

}  // namespace rb::render
