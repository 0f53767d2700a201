// Widgets by path for automation scripts ("wait_widget", "tap"): "UI_GameWin/Btn_Close"
// is the screen object "UI_GameWin" below a canvas (the shallowest of that name, so
// screens inside a canvas' "UIRoot" are found too), then the child path inside it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/math.h"

namespace rb {

class GameObject;

namespace ui {

struct WidgetInfo {
  GameObject* object = nullptr;
  bool active = false;        // active in the hierarchy and not being destroyed
  bool interactable = false;  // its button (or other selectable) is interactable; any
                              // widget: no canvas group above forbids interaction
  bool reachable = false;     // a tap at its centre lands on it or on one of its children
  Vec2 center{0};             // canvas units, origin bottom-left
};

// Nothing when no object has that path. Among several screens of the name, the first
// active one wins.
std::optional<WidgetInfo> FindWidget(std::string_view path);

}  // namespace ui
}  // namespace rb
