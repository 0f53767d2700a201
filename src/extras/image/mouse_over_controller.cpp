/*
 * Answers what lies under the mouse in two independent ways: UI hits from the event system
 * filtered by canvas, and a physics ray cast from a camera. Both read the mouse position at the
 * call and keep no state.
 */
#include "extras/image/mouse_over_controller.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

RB_REGISTER_COMPONENT(MouseOverController);

namespace {

// Climbs the parents from `object`, which must not be null; the root itself counts as below.
bool IsBelow(const rb::GameObject* object, const rb::GameObject* root) {
  for (const rb::Transform* t = &object->transform(); t; t = t->parent()) {
    if (t->gameObject() == root) return true;
  }
  return false;
}

}  // namespace

rb::GameObject* MouseOverController::GetOverUI(rb::Canvas* canvas) {
  if (!canvas) return nullptr;
  for (const rb::RaycastResult& hit : rb::EventSystem::RaycastAll(rb::Input::mousePosition())) {
    // Hits outside this canvas are skipped, so another canvas lying over it does not hide it.
    if (IsBelow(hit.gameObject, canvas->gameObject())) return hit.gameObject;
  }
  return nullptr;
}

rb::GameObject* MouseOverController::GetOverObject(rb::Camera* camera) {
  if (!camera) return nullptr;
  // The physics world answers rays from any camera: nothing to add to it first.
  const rb::Ray ray = camera->ScreenPointToRay(rb::Input::mousePosition(), rb::Input::screenSize());
  rb::RaycastHit hit;
  if (!rb::Physics::Raycast(ray.origin, ray.direction, camera->farClipPlane, hit)) return nullptr;
  return hit.gameObject();
}
