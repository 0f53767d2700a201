#include "settings/tween_helpers/tween_mgr.h"

#include "platform/scene/registry.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"

RB_REGISTER_COMPONENT(TweenMgr);

namespace {

void Finish(rb::Tween tween, TweenMgr::Callback onComplete) {
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

// The colour of an image, for the value tweens; the tweens are tied to the image, so
// they stop before it is gone.
std::function<rb::Color()> ColorGetter(rb::Image& img) {
  return [&img] { return img.color; };
}
std::function<void(rb::Color)> ColorSetter(rb::Image& img) {
  return [&img](rb::Color c) { img.color = c; };
}

}  // namespace

void TweenMgr::DoMove(rb::Transform& node, const rb::Vec3& endValue, float duration, Callback onComplete) {
  Finish(rb::tween::Move(node, endValue, duration), std::move(onComplete));
}

void TweenMgr::DOLocalMove(rb::Transform& node, const rb::Vec3& endValue, float duration, Callback onComplete) {
  Finish(rb::tween::LocalMove(node, endValue, duration), std::move(onComplete));
}

void TweenMgr::DOScale(rb::Transform& node, const rb::Vec3& endValue, float duration, Callback onComplete) {
  Finish(rb::tween::Scale(node, endValue, duration), std::move(onComplete));
}

void TweenMgr::DORotate(rb::Transform& node, const rb::Vec3& endValue, float duration, Callback onComplete) {
  Finish(rb::tween::Rotate(node, endValue, duration), std::move(onComplete));
}

void TweenMgr::DORotate(rb::Transform& node, const rb::Vec3& centerPoint, const rb::Vec3& endValue, float duration) {
  // The rotation tween is tied to the node, so its updates never outlive it.
  rb::tween::Rotate(node, endValue, duration).OnUpdate([&node, centerPoint] { node.LookAt(centerPoint); });
}

void TweenMgr::DOFade(rb::Image& img, float endValue, float duration) {
  rb::tween::ToAlpha(ColorGetter(img), ColorSetter(img), endValue, duration).SetTarget(img);
}

void TweenMgr::DOColor(rb::Image& img, const rb::Color& endValue, float duration) {
  rb::tween::To(ColorGetter(img), ColorSetter(img), endValue, duration).SetTarget(img);
}

void TweenMgr::KillAllTween() { rb::tween::KillAll(); }
