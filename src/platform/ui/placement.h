// Where UI objects are on the canvas: each object's rectangle in its own space and
// the map from that space to canvas units (origin bottom-left), built from the canvas
// down through the rect transforms, local scales and turns about z.
#pragma once

#include <array>
#include <optional>

#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace rb {

class Canvas;
class GameObject;

namespace ui {

struct Placement {
  UIRect rect;               // in the object's own space; empty for objects without a RectTransform
  glm::mat3 toCanvas{1.0f};  // own space -> canvas units
  Canvas* canvas = nullptr;  // nullptr: the object is not below a canvas

  Vec2 ToCanvas(Vec2 local) const;
  // Nothing when the map cannot be inverted (a zero scale).
  std::optional<Vec2> ToLocal(Vec2 canvasPoint) const;
  // Canvas points of the rectangle's bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> CanvasCorners() const;
  // Turn on the canvas in degrees, counter-clockwise.
  float rotation() const;
  // Canvas units per own unit along the object's x and y axes.
  Vec2 scale() const;
};

Placement CanvasPlacement(Canvas& canvas);
// The child's placement from its parent's; lays the child out (RectTransform::Sync).
Placement ChildPlacement(const Placement& parent, GameObject* child);
// Walks up to the canvas.
Placement PlacementOf(GameObject* object);
// Lays out the object and its whole subtree, inactive objects included.
void LayOut(GameObject* root);

// The screen point in the object's own space (the pivot at the origin), for widgets
// that follow the pointer. Nothing when the object is not on a canvas or has zero scale.
std::optional<Vec2> ScreenPointToLocalPoint(GameObject* object, Vec2 screenPoint);

}  // namespace ui
}  // namespace rb
