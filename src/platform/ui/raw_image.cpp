/*
 * Registers the raw image component, whose fields are visited in the header.
 */
#include "platform/ui/raw_image.h"

#include "platform/scene/registry.h"

namespace rb {

RB_REGISTER_COMPONENT(RawImage);

}  // namespace rb
