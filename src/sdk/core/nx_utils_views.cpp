// NxUtils: placing UI nodes, the more-games and privacy widgets and the preview views
// of native adverts.
#include "platform/app/app.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/placement.h"
#include "sdk/ad/native_ad_views.h"
#include "sdk/core/nx_overlay.h"
#include "sdk/core/nx_text.h"
#include "sdk/core/nx_utils.h"

namespace {

// The template at the resource path, or nullptr for an empty path or a missing file.
const rb::GameObject* Template(const std::string& path) { return path.empty() ? nullptr : rb::LoadTemplate(path); }

// The scale of the banner and interstitial previews: the screen's width in pixels per
// 1080 (per 1920 x 0.7 in landscape), in whole steps.
float PreviewRatio() {
  rb::Vec2 screen = rb::App::screenSize();
  int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
  // Both divisions are between ints and drop the fraction: 1080x1920 gives 1, 2160x3840 gives 2,
  // 1920x1080 gives 0.7, and 720x1280 gives 0, which the callers replace with 1. A square screen
  // counts as portrait.
  float ratio = height < width ? static_cast<float>(width / 1920) * 0.7f : static_cast<float>(width / 1080);
  NxUtils::showLog("ratio=" + NxNumberText(ratio) + " Screen.width=" + std::to_string(width) +
                   " Screen.height=" + std::to_string(height));
  return ratio;
}

// What differs between the two widgets, so that ShowWidget can serve both. templatePath is a
// pointer to a field, applied to the live instance; slot points at the static reference that the
// hide method reads.
struct WidgetKind {
  const char* showLog;
  const char* missingTemplateLog;
  bool (*isShown)();
  std::string NxUtils::*templatePath;
  rb::Ref<rb::GameObject>* slot;
};

// Refuses in order: no parameters, widget not allowed by isShown, no template. The old widget is
// destroyed only after all three tests, so a refused call leaves the one on screen alone.
void ShowWidget(const WidgetKind& kind, std::optional<NxAdParame> adParame) {
  NxUtils::showLog(std::string(kind.showLog) + (adParame ? adParame->ToString() : "null"));
  if (!adParame) {
    NxUtils::showLog("erro , 传入节点的参数异常");
    return;
  }
  if (!kind.isShown()) return;
  // The template path is a field of the component, so without a live instance there is nothing to
  // look up.
  const rb::GameObject* original = NxUtils::instance ? Template(NxUtils::instance.get()->*kind.templatePath) : nullptr;
  if (!original) {
    NxUtils::showLog(kind.missingTemplateLog);
    return;
  }
  if (*kind.slot) rb::Destroy(kind.slot->get());
  // Filled in here already, because Instantiate needs the parent before setNodeTransform gets to
  // see it.
  if (!adParame->parent) adParame->parent = NxOverlay::Canvas();
  rb::GameObject* widget = rb::Instantiate(original, &adParame->parent->transform());
  *kind.slot = widget;
  NxUtils::setNodeTransform(widget, *adParame);
}

}  // namespace

// Positions are offsets between the centres of node and parent, y upwards. A margin of 0 or more
// counts and a negative one means unset; top wins over bottom, left over right, and an axis with
// neither stays centred. With a parent 1920 high, a node 100 high, scale 2 and top 20, h is 200
// and y is 960 - 100 - 20 = 840, which puts the upper edge at 940, 20 below the parent's.
void NxUtils::setNodeTransform(rb::GameObject* node, NxAdParame& p) {
  if (!p.parent) p.parent = NxOverlay::Canvas();
  node->transform().SetParent(&p.parent->transform(), false);
  // Measured only once the node is under its new parent, as its layout can depend on it. The
  // margins are not scaled, only the node's own size is.
  const rb::Vec2 own = rb::ui::PlacementOf(node).rect.size();
  const rb::Vec2 outer = rb::ui::PlacementOf(p.parent.get()).rect.size();
  const float w = own.x * p.scale, h = own.y * p.scale;
  float y = 0, x = 0;
  if (p.top >= 0) {
    y = outer.y / 2 - h / 2 - p.top;
  } else if (p.bottom >= 0) {
    y = -(outer.y / 2 - h / 2 - p.bottom);
  }
  // Parent 1080 wide, w 200, left 10: x is 10 + 100 - 540 = -430, so the left edge lies at -530,
  // 10 inside the parent's -540.
  if (p.left >= 0) {
    x = p.left + (w / 2 - outer.x / 2);
  } else if (p.right >= 0) {
    x = outer.x / 2 - w / 2 - p.right;
  }
  node->transform().setLocalScale({p.scale, p.scale, p.scale});
  node->transform().setLocalPosition({x, y, 0});
}

bool NxUtils::isShowMoreGamesWidget() {
  // Before server init the answer is no whatever the configuration holds. After it the key must be
  // present and true, since the default is false.
  if (!checkCommonIsInit()) return false;
  if (getConfigBooleanValue("is_more_game", false)) return true;
  showLog("warn:更多游戏挂件组件不显示！");
  return false;
}

bool NxUtils::isShowPrivacyWidget() {
  if (!checkCommonIsInit()) return false;
  if (getConfigBooleanValue("is_privacy", false)) return true;
  showLog("warn:用户协议挂件组件不显示！");
  return false;
}

void NxUtils::showMoreGamesWidget(std::optional<NxAdParame> adParame) {
  // The braces fill WidgetKind in the order of its fields; keep the two in step here and in
  // showPrivacyWidget.
  ShowWidget({"showMoreGamesWidget #adParame=", "erro , 更多游戏挂件预制体不存在！", &NxUtils::isShowMoreGamesWidget,
              &NxUtils::moreGamesWidgetPrefabs, &_moreGamesWidget},
             std::move(adParame));
}

void NxUtils::showPrivacyWidget(std::optional<NxAdParame> adParame) {
  ShowWidget({"ShowPrivacyWidget #adParame=", "erro , 隐私协议挂件预制体不存在！", &NxUtils::isShowPrivacyWidget,
              &NxUtils::privacyWidgetPrefabs, &_privacyWidget},
             std::move(adParame));
}

void NxUtils::hideMoreGamesWidget() {
  showLog("warn:隐藏更多游戏挂件！");
  if (_moreGamesWidget) rb::Destroy(_moreGamesWidget.get());
}

void NxUtils::hidePrivacyWidget() {
  if (_privacyWidget) rb::Destroy(_privacyWidget.get());
}

// The template is looked up before the slot is touched, so when it is missing the present view
// stays and the caller gets nullptr.
rb::GameObject* NxUtils::ReplaceView(rb::Ref<rb::GameObject>& slot, const std::string& templatePath,
                                     rb::GameObject* parent) {
  const rb::GameObject* original = Template(templatePath);
  if (!original) return nullptr;
  if (slot) rb::Destroy(slot.get());
  rb::GameObject* view = rb::Instantiate(original, &parent->transform());
  slot = view;
  return view;
}

NativeBannerAd* NxUtils::createNativeBanner() {
  showLog("[createNativeBanner]");
  rb::GameObject* view =
      instance ? instance->ReplaceView(instance->_nativeBannerAd, instance->nativeBannerAdPrefabs, NxOverlay::Canvas())
               : nullptr;
  if (!view) {
    showLog("原生Banner预制体不存在！");
    return nullptr;
  }
  const float ratio = PreviewRatio();
  // A ratio of 0, from a screen narrower than one whole step, would shrink the view to nothing.
  const float scale = ratio > 0 ? ratio : 1;
  // For a view 300 high at scale 2 on a canvas 1920 high, y becomes -(960 - 300) = -660, and the
  // lower edge lands at -960, the canvas's own.
  const float viewHeight = rb::ui::PlacementOf(view).rect.height;
  const float canvasHeight = rb::ui::PlacementOf(NxOverlay::Canvas()).rect.height;
  view->transform().setLocalScale({scale, scale, scale});
  // Flush with the bottom edge: the view's height as drawn, at the scale it got.
  view->transform().setLocalPosition({0, -(canvasHeight / 2 - scale * viewHeight / 2), 0});
  return view->GetComponent<NativeBannerAd>();
}

NativeIntersititialAd* NxUtils::createNativeIntersitial() {
  showLog("[createNativeIntersitial]");
  rb::GameObject* view = instance ? instance->ReplaceView(instance->_nativeIntersitialAd,
                                                          instance->nativeIntersitialAdPrefabs, NxOverlay::Canvas())
                                  : nullptr;
  if (!view) {
    showLog("原生插屏预制体不存在！");
    return nullptr;
  }
  const float ratio = PreviewRatio();
  const float scale = ratio > 0 ? ratio : 1;
  view->transform().setLocalScale({scale, scale, scale});
  // Centred on the canvas, so unlike the banner it needs no heights.
  view->transform().setLocalPosition({0, 0, 0});
  return view->GetComponent<NativeIntersititialAd>();
}

NativeIconAd* NxUtils::createNativeIcon(NxAdParame adParame) {
  // ReplaceView dereferences the parent, so it must be set by now. adParame is a copy, and the
  // caller's own stays as it was.
  if (!adParame.parent) adParame.parent = NxOverlay::Canvas();
  rb::GameObject* view =
      instance ? instance->ReplaceView(instance->_nativeIconAd, instance->nativeIconAdPrefabs, adParame.parent.get())
               : nullptr;
  if (!view) {
    showLog("原生悬浮ICON预制体不存在！");
    return nullptr;
  }
  // The icon takes its place and scale from the caller's parameters, not from PreviewRatio.
  setNodeTransform(view, adParame);
  return view->GetComponent<NativeIconAd>();
}

void NxUtils::destroyBanner() {
  // The view reference is a field of the component, hence the test of instance first.
  if (instance && instance->_nativeBannerAd) rb::Destroy(instance->_nativeBannerAd.get());
}

void NxUtils::destroyNativeIcon() {
  if (instance && instance->_nativeIconAd) rb::Destroy(instance->_nativeIconAd.get());
}
