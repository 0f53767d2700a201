// NxUtils: short on-screen messages.
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "sdk/core/nx_overlay.h"
#include "sdk/core/nx_utils.h"
#include "sdk/timer/nx_timer.h"

namespace {

rb::GameObject* RectNode(const std::string& name, rb::GameObject* parent, rb::Vec2 size) {
  rb::GameObject* node = rb::GameObject::Create(name, &parent->transform());
  node->AddComponent<rb::RectTransform>()->sizeDelta = size;
  return node;
}

}  // namespace

// Sizes are in canvas units: the bar spans the screen (70% of it in landscape). The
// message lets the pointer through, so taps meant for the screen below still land.
void NxUtils::showMsg(const std::string& text) {
  const rb::Vec2 screen = rb::ui::CanvasSize();
  const float barWidth = screen.y < screen.x ? screen.x * 0.7f : screen.x;
  rb::GameObject* bar = RectNode("NxMsg", NxOverlay::Canvas(), {barWidth, 80});
  auto* background = bar->AddComponent<rb::Image>();
  background->color = rb::Color::Black();
  background->raycastTarget = false;

  auto* label = RectNode("Text", bar, {screen.x, 60})->AddComponent<rb::Text>();
  label->text = text;
  label->font = "Fonts/SIMHEI";
  label->fontSize = 45;
  label->color = rb::Color::White();
  label->alignment = rb::TextAnchor::MiddleCenter;
  label->raycastTarget = false;

  NxTimer::SetTimeout(3, [bar = rb::Ref<rb::GameObject>(bar)] {
    if (bar) rb::Destroy(bar.get());
  });
}
