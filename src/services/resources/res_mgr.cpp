/*
 * Registers the resource loaders of the three modes as components.
 */
#include "services/resources/res_mgr.h"

#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(ResMgr);
RB_REGISTER_COMPONENT(ResMgr_Water);
RB_REGISTER_COMPONENT(ResMgr_Tessel);
