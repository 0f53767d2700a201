/*
 * Replays an existing effect instance: the child is moved before its particles start, and an
 * effect without children is silently skipped.
 */
#include "gameplay/level_root/effect_instance.h"

#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"

void PlayEffectAt(rb::GameObject* effect, const rb::Vec3& point) {
  if (!effect || effect->transform().childCount() == 0) return;
  rb::Transform* body = effect->transform().GetChild(0);
  body->setPosition(point);
  if (auto* particles = body->gameObject()->GetComponent<rb::ParticleSystem>()) particles->Play();
}
