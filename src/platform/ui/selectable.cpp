/*
 * Works out a widget's state each frame and writes the matching colour to its target graphic's
 * tint, leaving the graphic's own colour alone. The state is not stored: it is derived from the
 * interactable switch, the canvas groups and the event system's pressed and hovered objects.
 */
#include "platform/ui/selectable.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/enum_field.h"
#include "platform/ui/event_system.h"

namespace rb {

bool Selectable::IsInteractable() const {
  return interactable && ui::GroupStateOf(gameObject()).interactable;
}

void Selectable::Fields(FieldVisitor& v) {
  v.Field("interactable", interactable);
  static constexpr std::array<std::string_view, 2> kTransitions = {"None", "ColorTint"};
  ui::EnumField(v, "transition", transition, kTransitions);
  v.Field("normalColor", colors.normalColor);
  v.Field("highlightedColor", colors.highlightedColor);
  v.Field("pressedColor", colors.pressedColor);
  v.Field("disabledColor", colors.disabledColor);
  v.Field("targetGraphic", targetGraphic);
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

Color Selectable::StateColor() const {
  // The order sets the priority: a widget disabled in mid-press shows the disabled colour at once.
  if (!IsInteractable()) return colors.disabledColor;
  if (EventSystem::pressedObject() == gameObject()) return colors.pressedColor;
  GameObject* hovered = EventSystem::hoveredObject();
  // The pointer may hit a graphic below the widget, such as a label, so ancestry is tested rather
  // than equality.
  if (hovered && hovered->transform().IsChildOf(&transform())) return colors.highlightedColor;
  return colors.normalColor;
}

void Selectable::Update() {
  if (targetGraphic) targetGraphic->tint = transition == Transition::ColorTint ? StateColor() : Color::White();
}

void Selectable::OnDisable() {
  // Clears a pressed or highlighted tint that would otherwise stay on the graphic.
  if (targetGraphic) targetGraphic->tint = transition == Transition::ColorTint ? colors.normalColor : Color::White();
}

}  // namespace rb
