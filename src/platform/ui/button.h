// A click target. Code adds listeners; a layout can also name a message that the
// click sends to an object (SendMessage), for handlers bound in the layout.
#pragma once

#include <string>

#include "platform/ui/pointer_events.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace rb {

class Button final : public Selectable, public IPointerClickHandler {
  RB_COMPONENT(Button)

 public:
  UIEvent<> onClick;
  // Layout-bound handler: the click sends `clickMessage` to `clickTarget` (the
  // button's own object when none is named).
  std::string clickMessage;
  Ref<GameObject> clickTarget;

  // A click: the layout's message, then the listeners in the order added. Does
  // nothing unless the button is active, enabled and interactable.
  void Press();
  void OnPointerClick(PointerEventData&) override { Press(); }

  void Fields(FieldVisitor& v) override;
};

}  // namespace rb
