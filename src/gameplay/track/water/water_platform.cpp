/*
 * Registers two components whose behaviour comes entirely from their base classes.
 */
#include "gameplay/track/water/water_platform.h"

#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(MovingPlatform_Water);
RB_REGISTER_COMPONENT(StartStop_Water);
