/*
 * Turns a slash-separated path into a widget and a report on its state. The text before the first
 * slash is matched against object names below the canvases, the rest is looked up inside each
 * match, and one of the results is chosen. That object then supplies the flags and the centre, and
 * a raycast at the centre decides whether it can be reached.
 */
#include "platform/ui/widget_path.h"

#include <deque>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/event_system.h"
#include "platform/ui/selectable.h"

namespace rb::ui {
namespace {

bool Live(const GameObject* object) { return object->activeInHierarchy() && !object->isDestroyMarked(); }

// Objects named `screen` below the canvases (top canvas first), shallowest first,
// each resolved by `rest`.
std::vector<GameObject*> Candidates(std::string_view screen, std::string_view rest) {
  std::vector<GameObject*> found;
  auto canvases = Canvas::All();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    std::deque<GameObject*> queue{(*it)->gameObject()};
    while (!queue.empty()) {
      GameObject* at = queue.front();
      queue.pop_front();
      for (auto& child : at->transform().children()) {
        // The child is not queued either, so its whole subtree is left out.
        if (child->isDestroyMarked()) continue;
        if (child->name() == screen) {
          if (Transform* t = child->transform().Find(rest)) found.push_back(t->gameObject());
        }
        queue.push_back(child.get());
      }
    }
  }
  return found;
}

}  // namespace

std::optional<WidgetInfo> FindWidget(std::string_view path) {
  size_t slash = path.find('/');
  std::string_view screen = path.substr(0, slash);
  // Without a slash, npos + 1 wraps to 0 and substr would return the whole path again, hence the
  // explicit empty rest.
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  auto candidates = Candidates(screen, rest);
  if (candidates.empty()) return std::nullopt;
  // Stays the choice when no candidate is live, so an inactive widget is reported with active
  // false instead of as missing.
  GameObject* object = candidates.front();
  for (GameObject* c : candidates) {
    if (Live(c)) {
      object = c;
      break;
    }
  }
  WidgetInfo info;
  info.object = object;
  info.active = Live(object);
  auto* selectable = object->GetComponent<Selectable>();
  info.interactable = selectable ? selectable->IsInteractable() : GroupStateOf(object).interactable;
  Placement placement = PlacementOf(object);
  info.center = placement.ToCanvas(placement.rect.center());
  auto hits = EventSystem::RaycastAll(CanvasToScreen(info.center));
  // The empty check guards front(); only the first hit counts, so anything that comes before the
  // widget there makes it unreachable.
  info.reachable = info.active && !hits.empty() && hits.front().gameObject->transform().IsChildOf(&object->transform());
  return info;
}

}  // namespace rb::ui
