/*
 * Turns a press into a click: Press sends the optional layout message, then invokes the onClick
 * listeners.
 */
#include "platform/ui/button.h"

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

namespace rb {

RB_REGISTER_COMPONENT(Button);

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  if (!clickMessage.empty()) {
    GameObject* target = clickTarget ? clickTarget.get() : gameObject();
    // An unhandled message is only logged; onClick is still invoked.
    if (!target->SendMessage(clickMessage)) {
      log::Warningf("Button ", name(), ": no handler for click message '", clickMessage, "' on ",
                    target->name());
    }
  }
  onClick.Invoke();
}

void Button::Fields(FieldVisitor& v) {
  // Base fields are visited before the button's own.
  Selectable::Fields(v);
  v.Field("clickMessage", clickMessage);
  v.Field("clickTarget", clickTarget);
}

}  // namespace rb
