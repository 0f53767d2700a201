#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "platform/ui/placement.h"

namespace rb {

RB_REGISTER_COMPONENT(Canvas);

namespace {

std::vector<Ref<Canvas>>& Registered() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

// A minimised window can report an empty size; the layout then keeps the portrait
// proportions instead of dividing by zero.
Vec2 ScreenPixels() {
  Vec2 s = Input::screenSize();
  return s.x > 0 && s.y > 0 ? s : Vec2(1080, 1920);
}

}  // namespace

void Canvas::Awake() {
  Registered().emplace_back(this);
  // A scene's UI, hidden parts included, gets its layout before any code moves it.
  ui::LayOut(gameObject());
}

std::vector<Canvas*> Canvas::All() {
  auto& registered = Registered();
  std::erase_if(registered, [](const Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> out;
  for (auto& c : registered) {
    if (c->isActiveAndEnabled()) out.push_back(c.get());
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

namespace ui {

Vec2 CanvasSize() {
  Vec2 s = ScreenPixels();
  return {Canvas::kHeight * s.x / s.y, Canvas::kHeight};
}

float PixelsPerUnit() { return ScreenPixels().y / Canvas::kHeight; }

Vec2 ScreenToCanvas(Vec2 screenPoint) { return screenPoint / PixelsPerUnit(); }

Vec2 CanvasToScreen(Vec2 canvasPoint) { return canvasPoint * PixelsPerUnit(); }

}  // namespace ui
}  // namespace rb
