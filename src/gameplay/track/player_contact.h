// What the track objects need to know about the thing that touched them: whether it is
// the player ball (tag "Player") and its body.
#pragma once

#include "platform/physics/rigidbody.h"
#include "platform/scene/collision.h"

inline constexpr const char* kPlayerTag = "Player";

inline bool IsPlayer(const rb::Collision& other) { return other.tag == kPlayerTag; }

// The other object's body, or nullptr.
inline rb::Rigidbody* BodyOf(const rb::Collision& other) {
  return dynamic_cast<rb::Rigidbody*>(other.rigidbody.get());
}
