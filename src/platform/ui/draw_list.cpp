/*
 * Flattens the canvases, in the order Canvas::All gives, into draw items holding pixel coordinates
 * and final colours. Group alpha comes from the walk, while corners, rotation and scale come from
 * the placement.
 */
#include "platform/ui/draw_list.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/graphic.h"

namespace rb {

std::vector<DrawItem> BuildDrawList() {
  std::vector<DrawItem> items;
  const float ppu = ui::PixelsPerUnit();
  for (Canvas* canvas : Canvas::All()) {
    ui::ForEachGraphic(*canvas, [&](const ui::GraphicVisit& v) {
      const Color& c = v.graphic.color;
      const Color& t = v.graphic.tint;
      Color color{c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * v.group.alpha};
      // Tested after multiplying: colour alpha 1 and tint alpha 1 under group alpha 0 draw
      // nothing.
      if (color.a <= 0 || v.placement.rect.width <= 0 || v.placement.rect.height <= 0) return;
      DrawItem item;
      item.graphic = &v.graphic;
      auto corners = v.placement.CanvasCorners();
      for (size_t i = 0; i < corners.size(); ++i) item.corners[i] = corners[i] * ppu;
      item.rotation = v.placement.rotation();
      item.pixelsPerUnit = v.placement.scale() * ppu;
      item.color = color;
      items.push_back(item);
    });
  }
  return items;
}

}  // namespace rb
