// Effects are templates instantiated once and played where they are needed: the
// first child of the instance carries the particle system.
#pragma once

#include "platform/core/math.h"

namespace rb {
class GameObject;
}

// Moves the effect's first child to `point` and plays its particle system. An effect
// that is missing (its template was not found) plays nothing.
void PlayEffectAt(rb::GameObject* effect, const rb::Vec3& point);
