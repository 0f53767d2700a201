// Where a UI object sits inside its parent's rectangle.
//
// The anchors mark a region of the parent's rectangle (fractions, (0, 0) its bottom-
// left, (1, 1) its top-right); the object's size is that region's size plus
// `sizeDelta`; `pivot` is the point of the object's own rectangle (fractions) that the
// anchored position places, relative to the anchor point (the anchor region
// interpolated by the pivot). Local scale and the turn about z come from the object's
// Transform.
//
// The Transform's local position (x, y) is kept equal to "anchor point + anchored
// position", in the parent's space whose origin is the parent's pivot. Either may be
// written: moving the Transform (tweens, game code) moves the anchored position with
// it; a parent that changes size (a resized window) keeps the anchored position and
// moves the Transform. The layout file's `anchoredPosition` wins over the node's
// "position" and over a Transform move made before the object first became active.
// Reading the rectangle or the anchored position lays out the object and its
// ancestors first.
#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {

// An axis-aligned rectangle; (x, y) is its bottom-left corner.
struct UIRect {
  float x = 0, y = 0, width = 0, height = 0;
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class RectTransform final : public Component {
  RB_COMPONENT(RectTransform)

 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  RectTransform() = default;
  // A copy keeps the original's anchored position in its new parent, unless its
  // Transform is moved before it is first laid out.
  RectTransform(const RectTransform& other);

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);
  // The object's rectangle in its own space (the pivot at the origin), before scale.
  UIRect rect() const;

  void Fields(FieldVisitor& v) override;

  // Layout internals: the rectangle inside a parent rectangle, and bringing the
  // Transform's local position in line with the anchored position.
  UIRect RectIn(const UIRect& parentRect) const;
  void Sync(const UIRect& parentRect);

 protected:
  void Awake() override;

 private:
  Vec2 AnchorPoint(const UIRect& parentRect) const;
  UIRect ParentRect() const;
  Vec2 LocalXY() const;

  Vec2 anchoredPosition_{0, 0};
  // The local position of the last sync; a different one now means the Transform was
  // moved since.
  std::optional<Vec2> syncedLocal_;
  // The anchored position is the truth at the next sync (layout values, copies, setter).
  bool anchoredPending_ = false;
};

}  // namespace rb
