/*
 * Keeps the handle of the tween started on enable, because a loop count of -1 never finishes and
 * disabling has to kill it.
 */
#include "gameplay/track/tween_local_scale.h"

#include "platform/scene/registry.h"
#include "platform/tween/transform_tweens.h"

RB_REGISTER_COMPONENT(TweenLocalScale);

void TweenLocalScale::Fields(rb::FieldVisitor& v) { v.Field("tarScale", tarScale); }

void TweenLocalScale::OnEnable() {
  tween = rb::tween::Scale(transform(), tarScale, 1).SetEase(rb::Ease::Linear).SetLoops(-1, rb::LoopType::Yoyo);
}

void TweenLocalScale::OnDisable() { tween.Kill(); }
