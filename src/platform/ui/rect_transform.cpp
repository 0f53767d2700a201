#include "platform/ui/rect_transform.h"

#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/ui/placement.h"

namespace rb {

RB_REGISTER_COMPONENT(RectTransform);

RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin(other.anchorMin),
      anchorMax(other.anchorMax),
      pivot(other.pivot),
      sizeDelta(other.sizeDelta),
      anchoredPosition_(other.anchoredPosition()),
      anchoredPending_(!other.gameObject()) {
  // The copy's Transform starts where the original's is; a move before the copy is
  // laid out (an Instantiate position, creation code) is then told apart.
  if (other.gameObject()) syncedLocal_ = other.LocalXY();
}

void RectTransform::Fields(FieldVisitor& v) {
  v.Field("anchorMin", anchorMin);
  v.Field("anchorMax", anchorMax);
  v.Field("pivot", pivot);
  v.Field("sizeDelta", sizeDelta);
  v.Field("anchoredPosition", anchoredPosition_);
  // Data files are read before the component joins its object; later visits (the
  // reference passes of loading and copying) leave the layout state alone.
  if (!gameObject()) anchoredPending_ = true;
}

void RectTransform::Awake() {
  // Lay out the whole subtree now, before any other creation hook can move a
  // Transform, so that layout values and later moves are told apart.
  if (anchoredPending_ || !syncedLocal_) ui::LayOut(gameObject());
}

Vec2 RectTransform::LocalXY() const { return Vec2(transform().localPosition()); }

Vec2 RectTransform::AnchorPoint(const UIRect& parentRect) const {
  Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
  return parentRect.min() + parentRect.size() * anchor;
}

UIRect RectTransform::RectIn(const UIRect& parentRect) const {
  Vec2 size = parentRect.size() * (anchorMax - anchorMin) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

UIRect RectTransform::ParentRect() const {
  Transform* parent = gameObject() ? transform().parent() : nullptr;
  return parent ? ui::PlacementOf(parent->gameObject()).rect : UIRect{};
}

UIRect RectTransform::rect() const {
  return gameObject() ? ui::PlacementOf(gameObject()).rect : RectIn(UIRect{});
}

Vec2 RectTransform::anchoredPosition() const {
  if (!gameObject() || anchoredPending_) return anchoredPosition_;
  Vec2 local = LocalXY();
  if (syncedLocal_ && local == *syncedLocal_) return anchoredPosition_;
  return local - AnchorPoint(ParentRect());
}

void RectTransform::setAnchoredPosition(Vec2 position) {
  anchoredPosition_ = position;
  anchoredPending_ = true;
  if (gameObject()) Sync(ParentRect());
}

void RectTransform::Sync(const UIRect& parentRect) {
  Vec2 anchor = AnchorPoint(parentRect);
  Vec2 local = LocalXY();
  bool moved = !anchoredPending_ && (!syncedLocal_ || local != *syncedLocal_);
  if (moved) {
    anchoredPosition_ = local - anchor;
  } else if (local != anchor + anchoredPosition_) {
    Vec3 p = transform().localPosition();
    transform().setLocalPosition({anchor.x + anchoredPosition_.x, anchor.y + anchoredPosition_.y, p.z});
  }
  anchoredPending_ = false;
  syncedLocal_ = LocalXY();
}

}  // namespace rb
