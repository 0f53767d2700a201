#include "sdk/ad/native_previews.h"

#include "platform/app/app.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/placement.h"
#include "sdk/ad/native_ad_views.h"
#include "sdk/core/nx_log.h"
#include "sdk/core/nx_overlay.h"
#include "sdk/core/nx_sdk_object.h"
#include "sdk/core/nx_text.h"

namespace {

// The template at the resource path, or nullptr for an empty path or a missing file.
const rb::GameObject* Template(const std::string& path) { return path.empty() ? nullptr : rb::LoadTemplate(path); }

// The scale of the banner and interstitial previews: the screen's width in pixels per
// 1080 (per 1920 x 0.7 in landscape), in whole steps.
float PreviewRatio() {
  rb::Vec2 screen = rb::App::screenSize();
  int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
  // The divisions are in whole numbers: a portrait width of 2160 gives 2 and a landscape width of
  // 1920 gives 0.7, while a width below the base gives 0, which the callers replace by 1.
  float ratio = height < width ? static_cast<float>(width / 1920) * 0.7f : static_cast<float>(width / 1080);
  NxLog::showLog("ratio=" + NxNumberText(ratio) + " Screen.width=" + std::to_string(width) +
                 " Screen.height=" + std::to_string(height));
  return ratio;
}

}  // namespace

void NativePreviews::setNodeTransform(rb::GameObject* node, NxAdParame& p) {
  if (!p.parent) p.parent = NxOverlay::Canvas();
  node->transform().SetParent(&p.parent->transform(), false);
  const rb::Vec2 own = rb::ui::PlacementOf(node).rect.size();
  const rb::Vec2 outer = rb::ui::PlacementOf(p.parent.get()).rect.size();
  // The size as drawn, so margins are measured from the scaled edge: a node 200 wide at scale 0.5
  // counts as 100.
  const float w = own.x * p.scale, h = own.y * p.scale;
  float y = 0, x = 0;
  // A negative margin means unset; top wins over bottom and left over right, and an axis with
  // neither stays centred. In a parent 1080 high, a drawn height of 100 with top 20 gives y = 540
  // - 50 - 20 = 470, and bottom 20 gives -470.
  if (p.top >= 0) {
    y = outer.y / 2 - h / 2 - p.top;
  } else if (p.bottom >= 0) {
    y = -(outer.y / 2 - h / 2 - p.bottom);
  }
  if (p.left >= 0) {
    x = p.left + (w / 2 - outer.x / 2);
  } else if (p.right >= 0) {
    x = outer.x / 2 - w / 2 - p.right;
  }
  node->transform().setLocalScale({p.scale, p.scale, p.scale});
  node->transform().setLocalPosition({x, y, 0});
}

rb::GameObject* NativePreviews::ReplaceView(rb::Ref<rb::GameObject>& slot, const std::string& templatePath,
                                            rb::GameObject* parent) {
  const rb::GameObject* original = Template(templatePath);
  // Checked before the old view is destroyed, so a missing template leaves the slot as it was.
  // `parent` must not be null, as it is dereferenced below.
  if (!original) return nullptr;
  if (slot) rb::Destroy(slot.get());
  rb::GameObject* view = rb::Instantiate(original, &parent->transform());
  slot = view;
  return view;
}

NativeBannerAd* NativePreviews::createNativeBanner() {
  NxLog::showLog("[createNativeBanner]");
  auto& live = NxSdkObject::instance;
  rb::GameObject* view =
      live ? ReplaceView(live->_nativeBannerAd, live->nativeBannerAdPrefabs, NxOverlay::Canvas()) : nullptr;
  if (!view) {
    NxLog::showLog("原生Banner预制体不存在！");
    return nullptr;
  }
  const float ratio = PreviewRatio();
  const float scale = ratio > 0 ? ratio : 1;
  // For a canvas 1920 high and a view 200 high at scale 1, y becomes -(960 - 100) = -860.
  const float viewHeight = rb::ui::PlacementOf(view).rect.height;
  const float canvasHeight = rb::ui::PlacementOf(NxOverlay::Canvas()).rect.height;
  view->transform().setLocalScale({scale, scale, scale});
  // Flush with the bottom edge: the view's height as drawn, at the scale it got.
  view->transform().setLocalPosition({0, -(canvasHeight / 2 - scale * viewHeight / 2), 0});
  return view->GetComponent<NativeBannerAd>();
}

NativeIntersititialAd* NativePreviews::createNativeIntersitial() {
  NxLog::showLog("[createNativeIntersitial]");
  auto& live = NxSdkObject::instance;
  rb::GameObject* view =
      live ? ReplaceView(live->_nativeIntersitialAd, live->nativeIntersitialAdPrefabs, NxOverlay::Canvas()) : nullptr;
  if (!view) {
    NxLog::showLog("原生插屏预制体不存在！");
    return nullptr;
  }
  const float ratio = PreviewRatio();
  const float scale = ratio > 0 ? ratio : 1;
  view->transform().setLocalScale({scale, scale, scale});
  view->transform().setLocalPosition({0, 0, 0});
  return view->GetComponent<NativeIntersititialAd>();
}

NativeIconAd* NativePreviews::createNativeIcon(NxAdParame adParame) {
  // Filled in before ReplaceView, which needs a parent; setNodeTransform's own default would come
  // too late. The parameters are a copy, so the caller's stay unchanged.
  if (!adParame.parent) adParame.parent = NxOverlay::Canvas();
  auto& live = NxSdkObject::instance;
  rb::GameObject* view =
      live ? ReplaceView(live->_nativeIconAd, live->nativeIconAdPrefabs, adParame.parent.get()) : nullptr;
  if (!view) {
    NxLog::showLog("原生悬浮ICON预制体不存在！");
    return nullptr;
  }
  setNodeTransform(view, adParame);
  return view->GetComponent<NativeIconAd>();
}

void NativePreviews::destroyBanner() {
  auto& live = NxSdkObject::instance;
  if (live && live->_nativeBannerAd) rb::Destroy(live->_nativeBannerAd.get());
}

void NativePreviews::destroyNativeIcon() {
  auto& live = NxSdkObject::instance;
  if (live && live->_nativeIconAd) rb::Destroy(live->_nativeIconAd.get());
}
