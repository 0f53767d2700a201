// Placing the SDK's UI nodes, and the preview views of native adverts that the
// editor/debug agent shows (templates from the live SDK object's fields). Views without
// a parent go on the SDK's own canvas (NxOverlay).
#pragma once

#include <string>

#include "platform/core/object.h"
#include "sdk/ad/nx_ad_parame.h"

namespace rb {
class GameObject;
}
class NativeBannerAd;
class NativeIntersititialAd;
class NativeIconAd;

class NativePreviews {
 public:
  // Puts a UI node into adParame.parent (the SDK's canvas when none, stored back) at
  // the given edge margins and scale; pivots at the centres.
  static void setNodeTransform(rb::GameObject* node, NxAdParame& adParame);

  // nullptr without a live SDK object or template.
  static NativeBannerAd* createNativeBanner();
  static NativeIntersititialAd* createNativeIntersitial();
  static NativeIconAd* createNativeIcon(NxAdParame adParame);
  static void destroyBanner();
  static void destroyNativeIcon();

  // A fresh copy of the template at the resource path under `parent`, replacing
  // `slot`'s view; nullptr (and the old view kept) without the template.
  static rb::GameObject* ReplaceView(rb::Ref<rb::GameObject>& slot, const std::string& templatePath,
                                     rb::GameObject* parent);
};
