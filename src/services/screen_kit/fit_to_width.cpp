/*
 * Shrinks a dialog's panel when the screen's rectangle is narrower than the layout, and otherwise
 * leaves it alone.
 */
#include "services/screen_kit/fit_to_width.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr float kLayoutWidth = 1080;

}  // namespace

void FitPanelToWidth(const rb::GameObject& screen, rb::GameObject& panel) {
  const auto* rect = screen.GetComponent<rb::RectTransform>();
  if (!rect) return;
  const float a = rect->rect().width / kLayoutWidth;
  // At width 810, a is 0.75 and the panel shrinks; at 1080 or more its scale is not written.
  if (a < 1) panel.transform().setLocalScale(rb::Vec3(a, a, 0));
}
