/*
 * Walks a canvas's objects depth first, carrying placement and combined group settings down to
 * each graphic it visits. ForEachGraphic starts at the canvas object with a fresh GroupState,
 * while GroupStateOf climbs from one object to the root, so it also counts groups above the
 * canvas. Both combine groups through AddGroups.
 */
#include "platform/ui/canvas_walk.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_part.h"

namespace rb::ui {
namespace {

void AddGroups(GroupState& state, const GameObject* object) {
  for (auto& c : object->components()) {
    if (PartOf(*c) != UiPart::Group || !c->IsAlive() || !c->enabled()) continue;
    auto* group = static_cast<const CanvasGroup*>(c.get());
    // Each alpha is clamped before multiplying: 0.5 inside 0.5 gives 0.25, and 3 counts as 1.
    state.alpha *= math::Clamp01(group->alpha);
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
}

// group is a copy, so a group found here affects this object and its descendants but not its
// siblings.
void Walk(GameObject* object, const Placement& placement, GroupState group,
          const std::function<void(const GraphicVisit&)>& visit) {
  if (!object->activeInHierarchy()) return;
  AddGroups(group, object);
  for (auto& c : object->components()) {
    if (PartOf(*c) == UiPart::Graphic && c->IsAlive() && c->enabled()) {
      visit({static_cast<Graphic&>(*c), placement, group});
    }
  }
  for (auto& child : object->transform().children()) {
    Walk(child.get(), ChildPlacement(placement, child.get()), group, visit);
  }
}

}  // namespace

GroupState GroupStateOf(const GameObject* object) {
  GroupState state;
  for (const Transform* t = &object->transform(); t; t = t->parent()) AddGroups(state, t->gameObject());
  return state;
}

void ForEachGraphic(Canvas& canvas, const std::function<void(const GraphicVisit&)>& visit) {
  Walk(canvas.gameObject(), CanvasPlacement(canvas), GroupState{}, visit);
}

}  // namespace rb::ui
