/*
 * Appends Poll to the World's beforeUpdate stage; a repeated call appends it again.
 */
#include "platform/scene/world.h"
#include "platform/web/web_request.h"

namespace rb::web {

void InstallFrameStage() { World::Get().stages.beforeUpdate.push_back(&Poll); }

}  // namespace rb::web
