/*
 * Forwards advert requests to the Android side by method name, with banner and icon parameters
 * sent as JSON text. The shared rules check the switches and repeat the banner and icon calls on
 * their timers. Hiding stops the timer first, so that no refresh follows the hide call.
 */
#include "sdk/ad/nx_ad_agent_native_android.h"

#include "sdk/android/nx_android_bridge.h"
#include "sdk/core/nx_config.h"

namespace {

void ShowBanner(const NxAdParame& adParame) { NxAndroidBridge::Call("showBanner", {adParame.ToJson().dump()}); }

void ShowIcon(const NxAdParame& adParame) { NxAndroidBridge::Call("showNativeIcon", {adParame.ToJson().dump()}); }

}  // namespace

void NxAdAgentNativeAndroid::init() { NxAndroidBridge::OpenOrLog(); }

void NxAdAgentNativeAndroid::showBannerAd(const NxAdParame& adParame) {
  if (!rules.BannerAllowed(adParame.location)) {
    // A refused position also takes down the banner and timer left from an earlier one.
    hideBannerAd();
    return;
  }
  rules.ShowBannerWithRefresh(adParame.location, ShowBanner);
}

void NxAdAgentNativeAndroid::hideBannerAd() {
  rules.StopBannerRefresh();
  NxAndroidBridge::Call("hideBanner", {std::string()});
}

void NxAdAgentNativeAndroid::showIntersititialAd(const NxAdParame& adParame) {
  if (rules.InterstitialAllowed(adParame.location)) NxAndroidBridge::Call("showInterstitial");
}

// The manager keeps the callback; the bridge's result reaches it later.
void NxAdAgentNativeAndroid::showReardVideo(std::optional<RewardVideoCallBack>) { NxAndroidBridge::Call("showVideo"); }

void NxAdAgentNativeAndroid::showNativeIcon(NxAdParame adParame) {
  adParame.ReadScreenSize();
  // The refresh timer keeps a copy of these parameters, so the parent is dropped first and the
  // timer holds no reference to it.
  adParame.parent.reset();
  rules.ShowIconWithRefresh(adParame, ShowIcon);
}

void NxAdAgentNativeAndroid::hideNativeIcon() {
  rules.StopIconRefresh();
  NxAndroidBridge::Call("hideNativeIcon");
}

void NxAdAgentNativeAndroid::showIntersititialVideoAd() { NxAndroidBridge::Call("showFullScreenVideo"); }

void NxAdAgentNativeAndroid::initAdConfig() {
  // The result is not used: the automatic interstitial depends on its own period alone, and the
  // default of -1 leaves it off.
  rules.LoadAdConfigs();
  AdAgentRules::StartAutoInterstitial(static_cast<float>(NxConfig::getConfigIntValue("interval_time_show_cp", -1)));
}
