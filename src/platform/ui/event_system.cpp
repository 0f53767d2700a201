/*
 * Turns the primary pointer's state into handler calls on scene objects. Process samples the
 * input, ray casts the canvases and compares the sampled button with the one remembered from the
 * last frame to choose Press, Hold or Release. Press picks the objects that Hold and Release call
 * later, so a gesture stays with them wherever the pointer goes. What must last between frames
 * sits in one static State, which the EventSystem getters read without a new ray cast.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace rb {
namespace {

struct PointerState {
  bool down = false;
  Vec2 position{0};
  Vec2 pressPosition{0};
  Ref<GameObject> press;
  Ref<GameObject> drag;
  bool dragging = false;
  // Cleared when another object's drag takes the press over.
  bool eligibleForClick = false;
};

struct State {
  PointerState pointer;
  Ref<GameObject> hovered;
  Ref<GameObject> selected;
  bool overUi = false;
  bool captured = false;  // the overlay holds the pointer this frame
};

State& S() {
  static State state;
  return state;
}

struct PointerSample {
  bool down = false;
  bool canceled = false;
  Vec2 position{0};
};

// A touch that ended or was cancelled reads as not down but keeps its position, so Process can
// release it where it was lifted.
PointerSample Sample() {
  if (Input::touchCount() > 0) {
    const Touch& t = Input::GetTouch(0);
    bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    return {!ended, t.phase == TouchPhase::Canceled, t.position};
  }
  return {Input::GetMouseButton(0), false, Input::mousePosition()};
}

// The nearest object from `from` upward with an enabled component implementing H.
template <class H>
GameObject* FindHandler(GameObject* from) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    for (auto& c : t->gameObject()->components()) {
      if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return t->gameObject();
    }
  }
  return nullptr;
}

// Calls every enabled component of `target` implementing H; a throwing handler is
// logged and the others still run.
template <class H, class F>
void Execute(GameObject* target, const char* hook, F&& call) {
  if (!target) return;
  auto& components = target->components();
  // The count is taken first, so components a handler appends miss this event; the second bound
  // covers a list that shrinks.
  size_t n = components.size();
  for (size_t i = 0; i < n && i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<H*>(c)) World::Guard(c, hook, [&] { call(*handler); });
  }
}

void Press(PointerState& p, GameObject* top, PointerEventData& data) {
  p = PointerState{};
  p.down = true;
  p.pressPosition = data.position;
  p.eligibleForClick = true;
  data.pressPosition = data.position;
  // With no select handler under the pointer this passes null, so a press on empty space clears
  // the selection and ends an input field's edit.
  EventSystem::SetSelectedGameObject(FindHandler<ISelectHandler>(top));
  GameObject* downHandler = FindHandler<IPointerDownHandler>(top);
  Execute<IPointerDownHandler>(downHandler, "OnPointerDown", [&](auto& h) { h.OnPointerDown(data); });
  // A click handler without a pointer-down handler still has to own the press, or Release would
  // find nothing to click.
  p.press = downHandler ? downHandler : FindHandler<IPointerClickHandler>(top);
  p.drag = FindHandler<IDragHandler>(top);
}

void Hold(PointerState& p, PointerEventData& data) {
  if (data.delta == Vec2(0)) return;
  if (p.drag && !p.dragging) {
    // Measured in canvas units, so the threshold scales with the window: at 960 pixels high a unit
    // is 0.5 pixels, and a drag begins 5 pixels from the press.
    float moved = glm::length(ui::ScreenToCanvas(data.position) - ui::ScreenToCanvas(p.pressPosition));
    if (moved < EventSystem::kDragThreshold) return;
    p.dragging = data.dragging = true;
    Execute<IBeginDragHandler>(p.drag.get(), "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(data); });
    // A drag taken by another object than the pressed one ends that press: no click.
    if (p.press != p.drag) {
      Execute<IPointerUpHandler>(p.press.get(), "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
      p.press.reset();
      p.eligibleForClick = false;
      data.pointerPress = nullptr;
    }
  }
  if (p.dragging) Execute<IDragHandler>(p.drag.get(), "OnDrag", [&](auto& h) { h.OnDrag(data); });
}

void Release(PointerState& p, GameObject* top, PointerEventData& data, bool canceled) {
  Execute<IPointerUpHandler>(p.press.get(), "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
  // The handler is looked up again from what is under the pointer now, so a release over a
  // button's child still clicks the button. A drag by the pressed object itself doesn't prevent
  // the click.
  if (p.press && p.eligibleForClick && !canceled && p.press == FindHandler<IPointerClickHandler>(top)) {
    Execute<IPointerClickHandler>(p.press.get(), "OnPointerClick", [&](auto& h) { h.OnPointerClick(data); });
  }
  if (p.dragging) Execute<IEndDragHandler>(p.drag.get(), "OnEndDrag", [&](auto& h) { h.OnEndDrag(data); });
  p = PointerState{};
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) {
  Vec2 point = ui::ScreenToCanvas(screenPoint);
  std::vector<RaycastResult> hits;
  auto canvases = Canvas::All();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    size_t first = hits.size();
    ui::ForEachGraphic(**it, [&](const ui::GraphicVisit& v) {
      const UIRect& r = v.placement.rect;
      // Contains includes the edges, so an empty rectangle would otherwise still hit along its
      // line.
      if (!v.graphic.raycastTarget || !v.group.blocksRaycasts || r.width <= 0 || r.height <= 0) return;
      auto local = v.placement.ToLocal(point);
      if (local && r.Contains(*local)) hits.push_back({v.graphic.gameObject(), &v.graphic});
    });
    // Graphics arrive back to front. With A, B on the lower canvas and C, D on the upper,
    // reversing each canvas's own part gives D, C, B, A.
    std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end());
  }
  return hits;
}

bool EventSystem::IsPointerOverGameObject() { return S().overUi; }
GameObject* EventSystem::hoveredObject() { return S().hovered.get(); }
GameObject* EventSystem::pressedObject() { return S().pointer.down ? S().pointer.press.get() : nullptr; }
GameObject* EventSystem::currentSelectedGameObject() { return S().selected.get(); }

void EventSystem::SetSelectedGameObject(GameObject* object) {
  State& s = S();
  if (s.selected == object) return;
  GameObject* old = s.selected.get();
  // Stored before the callbacks, so a handler that asks for the selection already sees the new
  // object.
  s.selected = object;
  Execute<IDeselectHandler>(old, "OnDeselect", [](auto& h) { h.OnDeselect(); });
  Execute<ISelectHandler>(object, "OnSelect", [](auto& h) { h.OnSelect(); });
}

void EventSystem::Process() {
  State& s = S();
  PointerState& p = s.pointer;
  PointerSample sample = Sample();
  // A press already begun on the canvas carries on despite the capture, so its handlers still get
  // their pointer up.
  if (s.captured && !p.down) {
    // On the overlay's widgets: over the UI, and nothing of the canvas hears of it.
    s.overUi = true;
    s.hovered = nullptr;
    p.position = sample.position;
    return;
  }
  auto hits = RaycastAll(sample.position);
  GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
  s.overUi = top != nullptr;
  s.hovered = top;

  PointerEventData data;
  data.position = sample.position;
  // Zero unless a press is held, so a touch landing far from the last position doesn't count as a
  // jump.
  data.delta = p.down ? sample.position - p.position : Vec2(0);
  data.pressPosition = p.pressPosition;
  data.objectUnderPointer = top;
  data.pointerPress = p.press.get();
  data.dragging = p.dragging;
  if (sample.down && !p.down) {
    Press(p, top, data);
  } else if (sample.down) {
    Hold(p, data);
  } else if (p.down) {
    Release(p, top, data, sample.canceled);
  }
  // Must follow the calls above, since Press and Release reset the whole pointer state. After a
  // press at (100, 200), a move to (104, 200) then gives a delta of (4, 0).
  p.position = sample.position;
}

// Holds until the next call; Process doesn't clear it.
void EventSystem::SetPointerCaptured(bool captured) { S().captured = captured; }

// Handlers aren't told: no deselect, pointer up or end-drag is sent.
void EventSystem::Reset() { S() = State{}; }

namespace ui {

void Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  World::Get().stages.beforeUpdate.push_back(&EventSystem::Process);
}

}  // namespace ui
}  // namespace rb
