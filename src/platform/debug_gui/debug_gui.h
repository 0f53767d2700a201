// The developer overlay's immediate-mode GUI (Dear ImGui behind this header). Passes
// run once a frame, before the per-frame hooks and the UI events, with this frame's
// input; their widgets are drawn over the canvas, so screenshots show them. While the
// pointer is over a widget, the canvas gets no press (see EventSystem). Widgets are
// placed in pixels, origin top-left; the font is the game's CJK font.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace rb::debug_gui {

struct Rect {
  float x, y, width, height;
};

// A pass draws widgets; the id removes it.
int AddPass(std::function<void()> pass);
void RemovePass(int id);

// Widgets, inside a pass only.
// An undecorated, see-through group at the top-left corner, for buttons and space.
void BeginCorner(const char* name);
void EndCorner();
void Space(float pixels);
// True in the pass where the button was clicked.
bool Button(const char* label);
// A movable window titled `title`, the same window for the same id. It opens at
// `rect` and writes back where the user moved it; it never reaches past the screen.
// Its content follows until EndWindow, which is due whatever this returns.
bool BeginWindow(int id, const std::string& title, Rect& rect);
void EndWindow();
// A scrolled region (vertical bar always, horizontal when needed) as large as `size`
// allows within its window; `scroll` is where the user scrolled it.
void BeginScrollView(Vec2 size, Vec2& scroll);
void EndScrollView();
// `count` one-line labels in order; only those in view are asked for.
void Lines(std::size_t count, const std::function<std::string_view(std::size_t)>& line);
// Text in a rectangle of the screen, above every window.
void Label(const Rect& rect, std::string_view text, float fontSize, Color color);

// Whether the pointer is on the overlay's widgets this frame.
bool CapturesPointer();
// Whether the font has the character now. A character a pass showed without a glyph is
// added to the font for the next frame.
bool HasGlyph(char32_t c);

}  // namespace rb::debug_gui
