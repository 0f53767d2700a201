// What the overlay's passes produced, for the renderer that draws it.
#pragma once

struct ImDrawData;

namespace rb::debug_gui {

// This frame's widgets, or nullptr when no pass ran.
ImDrawData* DrawData();
// Changes each time the font atlas is built anew (its texture must be uploaded again).
int FontGeneration();

}  // namespace rb::debug_gui
