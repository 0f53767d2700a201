// Turns the frame's pointer input into UI events. The primary pointer is the first
// touch when there is one, else the mouse with its left button. Once per frame, before
// the per-frame hooks, the event system ray casts at the pointer and sends, to the
// handlers of the objects hit (see pointer_events.h):
//   press      pointer down, selection
//   hold       begin-drag once the pointer has moved kDragThreshold canvas units from
//              the press (to the drag handler found at the press), then drag while it moves
//   release    pointer up (to the object that took the press), click when released over
//              the same handler, end-drag; a cancelled touch releases without a click
// A ray cast hits every graphic with `raycastTarget` whose rectangle holds the point,
// that is active and enabled and not below a canvas group that lets the pointer
// through. A transparent graphic (alpha 0) still hits, so an invisible panel blocks the
// pointer; deactivate it, or turn off its raycastTarget, to let the pointer through.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace rb {

class GameObject;
class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
};

class EventSystem {
 public:
  static constexpr float kDragThreshold = 10;  // canvas units

  // Every pointer target at the screen point (pixels), top-most first.
  static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
  // Whether the primary pointer was over a pointer target when this frame's input was
  // processed.
  static bool IsPointerOverGameObject();
  // The top-most pointer target under the pointer this frame, or nullptr.
  static GameObject* hoveredObject();
  // The object that took the current press, while the pointer is down.
  static GameObject* pressedObject();
  static GameObject* currentSelectedGameObject();
  // Moves the selection: deselect to the old object, select to the new one.
  static void SetSelectedGameObject(GameObject* object);

  // An overlay drawn over the canvas (the debug GUI) says, before the frame stage,
  // whether the pointer is on its widgets: a press there does not reach the canvas.
  static void SetPointerCaptured(bool captured);
  // The frame stage: one step of the pointer from this frame's input.
  static void Process();
  // Forgets the pointer, hover and selection (tests, resets).
  static void Reset();
};

namespace ui {
// Adds the event system to the frame (once; later calls do nothing).
void Install();
}  // namespace ui

}  // namespace rb
