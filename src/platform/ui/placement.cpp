/*
 * Builds the map from each UI object's own space to the canvas by multiplying local 2D matrices
 * from the canvas downward. PlacementOf recurses up to the nearest canvas and composes on the way
 * back, while LayOut continues from there through the subtree. Both go through ChildPlacement,
 * which also syncs rect transforms, so asking for a placement can move Transforms.
 */
#include "platform/ui/placement.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_part.h"

namespace rb::ui {
namespace {

// Translation, turn about z and scale in x and y: the 2D part of a UI object's local
// pose. (A z scale of 0, as the screens' pulse tweens write, must not matter.)
glm::mat3 LocalMatrix(const Transform& t) {
  Vec3 xAxis = t.localRotation() * math::kRight;
  // The angle is read off the turned x axis, so (0, 1) gives 90 degrees.
  float angle = std::atan2(xAxis.y, xAxis.x);
  float c = std::cos(angle), s = std::sin(angle);
  Vec3 scale = t.localScale();
  Vec3 p = t.localPosition();
  glm::mat3 m(1.0f);
  m[0] = {c * scale.x, s * scale.x, 0};
  m[1] = {-s * scale.y, c * scale.y, 0};
  m[2] = {p.x, p.y, 1};
  return m;
}

void LayOutChildren(const Placement& placement, GameObject* object) {
  for (auto& child : object->transform().children()) {
    // The parent's placement must be ready first, because the child's anchors are resolved against
    // the parent's rectangle.
    LayOutChildren(ChildPlacement(placement, child.get()), child.get());
  }
}

}  // namespace

Vec2 Placement::ToCanvas(Vec2 local) const { return Vec2(toCanvas * glm::vec3(local, 1)); }

std::optional<Vec2> Placement::ToLocal(Vec2 canvasPoint) const {
  // The determinant is the area scale, so a zero scale on either axis, here or in an ancestor,
  // makes it 0.
  if (std::abs(glm::determinant(toCanvas)) < 1e-12f) return std::nullopt;
  return Vec2(glm::inverse(toCanvas) * glm::vec3(canvasPoint, 1));
}

std::array<Vec2, 4> Placement::CanvasCorners() const {
  return {ToCanvas(rect.min()), ToCanvas({rect.x, rect.y + rect.height}), ToCanvas(rect.max()),
          ToCanvas({rect.x + rect.width, rect.y})};
}

float Placement::rotation() const { return std::atan2(toCanvas[0].y, toCanvas[0].x) * math::kRad2Deg; }

Vec2 Placement::scale() const {
  // Lengths lose the sign: a mirrored axis with scale -1 reports 1.
  return {glm::length(Vec2(toCanvas[0])), glm::length(Vec2(toCanvas[1]))};
}

Placement CanvasPlacement(Canvas& canvas) {
  Vec2 size = CanvasSize();
  Placement p;
  p.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
  // The canvas has its own origin at its centre: at 800 x 600, local (0, 0) maps to (400, 300) and
  // the corner (-400, -300) to (0, 0).
  p.toCanvas[2] = {size.x / 2, size.y / 2, 1};
  p.canvas = &canvas;
  return p;
}

Placement ChildPlacement(const Placement& parent, GameObject* child) {
  Placement p;
  p.canvas = parent.canvas;
  for (auto& c : child->components()) {
    if (PartOf(*c) != UiPart::Rect || !c->IsAlive()) continue;
    auto* rt = static_cast<RectTransform*>(c.get());
    // Sync may rewrite the local position, so it has to run before LocalMatrix reads it below.
    rt->Sync(parent.rect);
    p.rect = rt->RectIn(parent.rect);
    break;
  }
  p.toCanvas = parent.toCanvas * LocalMatrix(child->transform());
  return p;
}

Placement PlacementOf(GameObject* object) {
  if (auto* canvas = object->GetComponent<Canvas>()) return CanvasPlacement(*canvas);
  Transform* parent = object->transform().parent();
  // With no parent left, the walk starts from an empty rectangle, an identity map and a null
  // canvas.
  return ChildPlacement(parent ? PlacementOf(parent->gameObject()) : Placement{}, object);
}

void LayOut(GameObject* root) { LayOutChildren(PlacementOf(root), root); }

std::optional<Vec2> ScreenPointToLocalPoint(GameObject* object, Vec2 screenPoint) {
  Placement p = PlacementOf(object);
  if (!p.canvas) return std::nullopt;
  return p.ToLocal(ScreenToCanvas(screenPoint));
}

}  // namespace rb::ui
