// Which UI role a component plays, remembered per class: the layout walk looks at
// every component of every UI object each frame, and dynamic_cast is too slow for that.
#pragma once

namespace rb {

class Component;

namespace ui {

enum class UiPart { Other, Rect, Group, Graphic };

UiPart PartOf(const Component& component);

}  // namespace ui
}  // namespace rb
