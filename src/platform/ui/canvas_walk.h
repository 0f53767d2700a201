// The walk over a canvas in draw order, shared by drawing and pointer hits.
#pragma once

#include <functional>

#include "platform/ui/placement.h"

namespace rb {

class Canvas;
class GameObject;
class Graphic;

namespace ui {

// What the enabled canvas groups on an object and its ancestors add up to.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject* object);

struct GraphicVisit {
  Graphic& graphic;
  const Placement& placement;
  const GroupState& group;
};

// Visits the enabled graphics of the canvas object's subtree that are active in the
// hierarchy, back to front: a parent before its children, earlier siblings before
// later ones.
void ForEachGraphic(Canvas& canvas, const std::function<void(const GraphicVisit&)>& visit);

}  // namespace ui
}  // namespace rb
