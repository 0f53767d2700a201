/*
 * Builds and removes the bar that warns about unsaved progress. One static reference holds the
 * notice's root object: showing fills it, hiding destroys the object and clears it, and the lookup
 * of the bar starts from it.
 */
#include "services/save/save_notice.h"

#include "platform/app/app.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

// Below the SDK's own canvas (30000), whose messages may cover it.
constexpr int kSortingOrder = 29000;
constexpr float kBarHeight = 72;

rb::Ref<rb::GameObject>& Notice() {
  static rb::Ref<rb::GameObject> notice;
  return notice;
}

rb::GameObject* Build() {
  rb::GameObject* root = rb::GameObject::Create("SaveNotice");
  // The root must outlive scene loads, since the static reference goes on counting the notice as
  // shown.
  rb::DontDestroyOnLoad(root);
  root->AddComponent<rb::Canvas>()->sortingOrder = kSortingOrder;

  rb::GameObject* bar = rb::GameObject::Create("Bar", &root->transform());
  auto* rect = bar->AddComponent<rb::RectTransform>();
  // Both anchors lie on the top edge and span its width, so sizeDelta adds nothing to the width
  // and sets the height alone.
  rect->anchorMin = {0, 1};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 1};
  rect->sizeDelta = {0, kBarHeight};
  auto* background = bar->AddComponent<rb::Image>();
  background->color = rb::Color(0, 0, 0, 0.6f);
  background->raycastTarget = false;

  rb::GameObject* label = rb::GameObject::Create("Text", &bar->transform());
  auto* labelRect = label->AddComponent<rb::RectTransform>();
  labelRect->anchorMin = {0, 0};
  labelRect->anchorMax = {1, 1};
  labelRect->sizeDelta = {0, 0};
  auto* text = label->AddComponent<rb::Text>();
  // The language is read once per build; a notice already on screen keeps its text.
  text->text = SaveNoticeText(LanguageFromDevice(rb::App::DeviceLanguage()));
  text->font = "Fonts/SIMHEI";
  text->fontSize = 36;
  text->color = rb::Color::White();
  text->alignment = rb::TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  return root;
}

}  // namespace

std::string SaveNoticeText(LanguageType language) {
  switch (language) {
    case LanguageType::ChineseSimplified: return "无法保存游戏进度";
    case LanguageType::ChineseTraditional: return "無法保存遊戲進度";
    default: return "Progress cannot be saved";
  }
}

void ShowSaveNotice(bool shown) {
  auto& notice = Notice();
  // Repeated calls with the same value change nothing, so callers need not track whether the
  // notice is up.
  if (shown && !notice) notice = Build();
  if (!shown && notice) {
    rb::Destroy(notice.get());
    // Without the reset the reference would still name the destroyed object; cleared, it lets the
    // next show build a new one.
    notice.reset();
  }
}

rb::GameObject* SaveNotice() {
  auto& notice = Notice();
  if (!notice) return nullptr;
  rb::Transform* bar = notice->transform().Find("Bar");
  return bar ? bar->gameObject() : nullptr;
}
