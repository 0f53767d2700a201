// Base of the widgets the player operates (button, input field): the interactable
// switch and the colour tint of the target graphic for the widget's state.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace rb {

enum class Transition { None, ColorTint };

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
};

class Selectable : public Behaviour, public IPointerDownHandler {
 public:
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // Tinted for the state; the graphic on the same object when the layout names none.
  Ref<Graphic> targetGraphic;

  // The switch itself and every canvas group above allow interaction.
  bool IsInteractable() const;

  // A selectable takes the press itself, so that a press handler above it (a drag
  // area) cannot take its click away.
  void OnPointerDown(PointerEventData&) override {}

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  // The tint follows the state every frame: disabled, pressed (the pointer that
  // pressed it is still down), highlighted (the pointer is over it), normal. It
  // switches at once.
  void Update() override;
  void OnDisable() override;

 private:
  Color StateColor() const;
};

}  // namespace rb
