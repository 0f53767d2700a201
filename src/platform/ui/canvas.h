// The root of a scene's UI. Canvas units: the height is always 1920, the width is
// 1920 x the window's aspect (1080 at 9:16); canvas points have their origin at the
// bottom-left corner. Screen points are pixels of the window (or offscreen target),
// also from the bottom-left.
//
// The canvas object's own transform is not used: its rectangle is the whole screen,
// centred on its origin. Canvases are not nested.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {

class Canvas final : public Component {
  RB_COMPONENT(Canvas)

 public:
  static constexpr float kHeight = 1920;

  // Canvases with a higher order draw on top of (and take the pointer before) lower ones.
  int sortingOrder = 0;

  void Fields(FieldVisitor& v) override { v.Field("sortingOrder", sortingOrder); }

  // The active, enabled canvases of all scenes, back to front: by sorting order, then
  // in creation order.
  static std::vector<Canvas*> All();

 protected:
  void Awake() override;
};

namespace ui {

// Canvas size in units: (1920 x aspect, 1920).
Vec2 CanvasSize();
// Pixels per canvas unit (screen height / 1920).
float PixelsPerUnit();
Vec2 ScreenToCanvas(Vec2 screenPoint);
Vec2 CanvasToScreen(Vec2 canvasPoint);

}  // namespace ui
}  // namespace rb
