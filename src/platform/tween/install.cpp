/*
 * Adds the tween step to the world's tween stage, once however often it is called.
 */
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

namespace rb::tween {

void Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  World::Get().stages.tweens.push_back([](float scaled, float unscaled) { Update(scaled, unscaled); });
}

}  // namespace rb::tween
