/*
 * Registers the canvas group component, whose fields the header defines.
 */
#include "platform/ui/canvas_group.h"

#include "platform/scene/registry.h"

namespace rb {

RB_REGISTER_COMPONENT(CanvasGroup);

}  // namespace rb
