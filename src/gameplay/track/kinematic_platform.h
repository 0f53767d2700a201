// A platform shuttling like MovingPlatform, but moved through the physics engine: the
// pause counts down every frame, and while it is over the platform moves at every
// physics step with a kinematic move, so a ball standing on it is carried and one in
// its way is pushed.
//
// Start and end are positions local to the platform's parent, as MovingPlatform's are;
// each move goes to the world point the parent puts there. (Taking the start locally
// but moving and comparing in world space would only agree under a parent at the
// origin without a turn.)
#pragma once

#include "gameplay/track/moving_platform.h"

class KinematicPlatform : public MovingPlatform {
 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  rb::Vec3 at_{0};  // where the last move went, local
};

class MovingPlatform_Tessel final : public KinematicPlatform {
  RB_COMPONENT(MovingPlatform_Tessel)
};
