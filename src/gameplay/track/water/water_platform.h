// VozedOvud's moving platform and start-stop trigger: the shared pieces under their
// VozedOvud names.
#pragma once

#include "gameplay/track/kinematic_platform.h"
#include "gameplay/track/start_stop.h"

class MovingPlatform_Water final : public KinematicPlatform {
  RB_COMPONENT(MovingPlatform_Water)
};

class StartStop_Water final : public StartStop {
  RB_COMPONENT(StartStop_Water)
};
