/*
 * Runs the registered passes inside one Dear ImGui frame and keeps the result for the renderer.
 * The first AddPass puts RunPasses at the front of the before-update stage; each frame it then
 * feeds ImGui the screen size, time and pointer, calls the passes, and tells EventSystem whether
 * the overlay wants the pointer. The text helpers note characters the font lacks and mark the
 * atlas stale, and the next BuildFonts adds them.
 */
#include "platform/debug_gui/debug_gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/debug_gui/draw_output.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"

namespace rb::debug_gui {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr float kFontSize = 16;
constexpr float kMinWindowSide = 120;  // a window pushed to the screen's edge stays usable

struct State {
  ImGuiContext* context = nullptr;
  std::vector<std::pair<int, std::function<void()>>> passes;
  int nextId = 1;
  ImVector<ImWchar> ranges;   // must outlive the atlas built from it
  std::set<ImWchar> added;    // characters met beyond the common Chinese set
  bool fontsStale = true;
  int fontGeneration = 0;
  bool drawn = false;  // a pass ran this frame
};

State& S() {
  static State s;
  return s;
}

void BuildFonts(State& s) {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  atlas.Clear();
  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(atlas.GetGlyphRangesChineseSimplifiedCommon());
  for (ImWchar c : s.added) builder.AddChar(c);
  s.ranges.clear();
  builder.BuildRanges(&s.ranges);
  if (std::filesystem::exists(kFontFile)) {
    ImFontConfig config;
    config.OversampleH = 1;  // a third of the atlas; the text is drawn at its own size
    config.PixelSnapH = true;
    atlas.AddFontFromFileTTF(kFontFile, kFontSize, &config, s.ranges.Data);
  } else {
    log::Warning(std::string("debug console: no CJK font at ") + kFontFile + "; Chinese text shows as '?'");
    atlas.AddFontDefault();
  }
  unsigned char* pixels;
  int w, h;
  // Called for its side effect: asking for the pixels builds the atlas, which must be done before
  // NewFrame. The pixels themselves are not used here.
  atlas.GetTexDataAsRGBA32(&pixels, &w, &h);
  s.fontsStale = false;
  ++s.fontGeneration;
}

void CreateContext(State& s) {
  s.context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the overlay is kept between runs
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
}

// Records the characters of `text` the font lacks, for the next frame's atlas.
void NoteGlyphs(std::string_view text) {
  const char* p = text.data();
  const char* end = p + text.size();
  const ImFont* font = ImGui::GetFont();
  while (p < end) {
    if (static_cast<unsigned char>(*p) < 0x80) {
      ++p;
      continue;
    }
    unsigned c = 0;
    p += ImTextCharFromUtf8(&c, p, end);
    // The range check comes before the cast, which could cut a larger code point down to another
    // character. insert() reports true only the first time, so a character the font file cannot
    // supply costs one rebuild and not one a frame.
    if (c <= IM_UNICODE_CODEPOINT_MAX && !font->FindGlyphNoFallback(static_cast<ImWchar>(c)) &&
        S().added.insert(static_cast<ImWchar>(c)).second) {
      S().fontsStale = true;
    }
  }
}

// The primary pointer in ImGui's coordinates: the first touch, else the mouse.
void FeedPointer(ImGuiIO& io, Vec2 screen) {
  const InputFrame& in = Input::current();
  Vec2 at = in.mousePosition;
  bool down = in.mouseHeld[0];
  // A touch can still be listed in the frame it ended or was cancelled, and must count as released
  // there.
  if (!in.touches.empty()) {
    at = in.touches[0].position;
    down = in.touches[0].phase != TouchPhase::Ended && in.touches[0].phase != TouchPhase::Canceled;
  }
  // Input counts y from the bottom, ImGui from the top: on a screen 960 high, y = 0 becomes 959
  // and y = 959 becomes 0.
  io.MousePos = ImVec2(at.x, screen.y - 1 - at.y);
  io.MouseDown[0] = down;
}

void RunPasses() {
  State& s = S();
  s.drawn = false;
  if (s.passes.empty()) {
    // Once the last pass is removed, a capture set in an earlier frame would otherwise stay on.
    EventSystem::SetPointerCaptured(false);
    return;
  }
  if (!s.context) CreateContext(s);
  if (s.fontsStale) BuildFonts(s);
  ImGuiIO& io = ImGui::GetIO();
  const Vec2 screen = Input::screenSize();
  io.DisplaySize = ImVec2(screen.x, screen.y);
  // ImGui needs a time step above zero, so a frame of zero length passes 0.0001 s.
  io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
  FeedPointer(io, screen);
  ImGui::NewFrame();
  const auto passes = s.passes;  // a pass may remove itself
  for (const auto& [id, pass] : passes) {
    try {
      pass();
    } catch (const std::exception& e) {
      log::Error(std::string("debug console pass: ") + e.what());
    }
  }
  ImGui::Render();
  s.drawn = true;
  EventSystem::SetPointerCaptured(io.WantCaptureMouse);
}

void Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // Before the UI events, so that they know whether the overlay took the pointer.
  auto& stages = World::Get().stages.beforeUpdate;
  stages.insert(stages.begin(), &RunPasses);
}

}  // namespace

int AddPass(std::function<void()> pass) {
  Install();
  State& s = S();
  s.passes.emplace_back(s.nextId, std::move(pass));
  // Ids only go up and are not reused, so removing an id twice does nothing the second time.
  return s.nextId++;
}

void RemovePass(int id) {
  auto& passes = S().passes;
  std::erase_if(passes, [id](const auto& p) { return p.first == id; });
}

void BeginCorner(const char* name) {
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::Begin(name, nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_AlwaysAutoResize |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoFocusOnAppearing |
                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav);
}

void EndCorner() { ImGui::End(); }

void Space(float pixels) { ImGui::Dummy(ImVec2(0, pixels)); }

bool Button(const char* label) { return ImGui::Button(label); }

// The size is cut to the room right of and below rect's corner, but never under kMinWindowSide. On
// a screen 540 wide with rect.width 600, rect.x = 100 gives a width of 440, while rect.x = 500
// leaves 40 and so gives 120.
bool BeginWindow(int id, const std::string& title, Rect& rect) {
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  // rect places the window only when it appears; after that ImGui moves it, and the new place is
  // copied back below.
  ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Appearing);
  // rect holds last frame's place, so the size fits where the window is now.
  ImGui::SetNextWindowSize(ImVec2(std::max(kMinWindowSide, std::min(rect.width, screen.x - rect.x)),
                                  std::max(kMinWindowSide, std::min(rect.height, screen.y - rect.y))));
  // ImGui takes the window's identity from the part after ###, so the title may change without
  // opening another window.
  const std::string name = title + "###" + std::to_string(id);
  const bool open = ImGui::Begin(name.c_str(), nullptr,
                                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
  const ImVec2 at = ImGui::GetWindowPos();
  rect.x = at.x;
  rect.y = at.y;
  return open;
}

void EndWindow() { ImGui::End(); }

void BeginScrollView(Vec2 size, Vec2& scroll) {
  const ImVec2 room = ImGui::GetContentRegionAvail();
  ImGui::BeginChild("scroll", ImVec2(std::min(size.x, room.x), std::min(size.y, room.y)), false,
                    ImGuiWindowFlags_AlwaysVerticalScrollbar | ImGuiWindowFlags_HorizontalScrollbar);
  // Read inside the child, so these are its own offsets. The value passed in is not used: ImGui
  // keeps the position.
  scroll = Vec2(ImGui::GetScrollX(), ImGui::GetScrollY());
}

void EndScrollView() { ImGui::EndChild(); }

void Lines(std::size_t count, const std::function<std::string_view(std::size_t)>& line) {
  ImGuiListClipper clipper;
  clipper.Begin(static_cast<int>(count));
  while (clipper.Step()) {
    for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
      const std::string_view text = line(static_cast<std::size_t>(i));
      NoteGlyphs(text);
      ImGui::TextUnformatted(text.data(), text.data() + text.size());
    }
  }
}

void Label(const Rect& rect, std::string_view text, float fontSize, Color color) {
  NoteGlyphs(text);
  // ImGui wants corners, not a size: a rect at (10, 20) of 100 by 30 gives (10, 20, 110, 50).
  const ImVec4 clip(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
  ImGui::GetForegroundDrawList()->AddText(ImGui::GetFont(), fontSize, ImVec2(rect.x, rect.y),
                                          ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a)),
                                          text.data(), text.data() + text.size(), 0, &clip);
}

// `drawn` is tested first, as there may be no context yet for GetIO to use.
bool CapturesPointer() { return S().drawn && ImGui::GetIO().WantCaptureMouse; }

bool HasGlyph(char32_t c) {
  State& s = S();
  if (!s.context) CreateContext(s);
  if (s.fontsStale) BuildFonts(s);
  return c <= IM_UNICODE_CODEPOINT_MAX && ImGui::GetIO().Fonts->Fonts[0]->FindGlyphNoFallback(static_cast<ImWchar>(c));
}

// ImGui keeps the last rendered frame, so without the `drawn` test old widgets would go on showing
// after the last pass is removed.
ImDrawData* DrawData() { return S().drawn ? ImGui::GetDrawData() : nullptr; }

int FontGeneration() { return S().fontGeneration; }

}  // namespace rb::debug_gui
