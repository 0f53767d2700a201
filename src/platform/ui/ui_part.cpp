/*
 * Sorts components into UI roles by dynamic_cast once per concrete class, then answers from a map
 * keyed by runtime type.
 */
#include "platform/ui/ui_part.h"

#include <typeinfo>
#include <unordered_map>

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace rb::ui {

UiPart PartOf(const Component& component) {
  static std::unordered_map<const std::type_info*, UiPart> parts;
  const std::type_info* type = &typeid(component);
  if (auto it = parts.find(type); it != parts.end()) return it->second;
  // The casts also match derived classes, so an Image is cached under its own type as Graphic; a
  // class matching none is cached as Other.
  UiPart part = dynamic_cast<const RectTransform*>(&component) ? UiPart::Rect
                : dynamic_cast<const CanvasGroup*>(&component) ? UiPart::Group
                : dynamic_cast<const Graphic*>(&component)     ? UiPart::Graphic
                                                               : UiPart::Other;
  parts.emplace(type, part);
  return part;
}

}  // namespace rb::ui
