/*
 * Turns clicks in a preview view into log lines or the view's removal. On waking, a view gives the
 * buttons found under its object a listener that carries the button's name. A click logs that name
 * through the log its view class selects; names not handled below end there.
 */
#include "sdk/ad/native_ad_views.h"

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "sdk/core/nx_log.h"

RB_REGISTER_COMPONENT(NativeBannerAd);
RB_REGISTER_COMPONENT(NativeIntersititialAd);
RB_REGISTER_COMPONENT(NativeIconAd);

// Listeners are not copied with a template, so every live view binds its own.
template <class View>
void NativeAdView<View>::Awake() {
  for (rb::Button* button : gameObject()->template GetComponentsInChildren<rb::Button>(true)) {
    button->onClick.AddListener([this, name = button->name()] { OnButton(name); });
  }
}

template <class View>
void NativeAdView<View>::OnButton(const std::string& name) {
  const std::string line = View::kButtonLog + name;
  if (View::kButtonLogThroughShowLog) {
    NxLog::showLog(line);
  } else {
    rb::log::Info(line);
  }
  if (name == "BtnClose") {
    rb::Destroy(gameObject());
  } else if (name == "BtnDownLoad" || name == "BtnHideDownLoad") {
    NxLog::showLog(View::kClickLog);
  }
}

// The template's methods are defined in this source file, so the three views must be instantiated
// here for other sources to link.
template class NativeAdView<NativeBannerAd>;
template class NativeAdView<NativeIntersititialAd>;
template class NativeAdView<NativeIconAd>;
