/*
 * Plays the ad agent with local preview views instead of a real advert service. Banner and
 * interstitial requests pass the position switches first, and the shared refresh timers rebuild
 * the banner and icon previews. Hiding stops the timer before removing the view, so no later tick
 * brings it back.
 */
#include "sdk/ad/nx_ad_agent_debug.h"

#include "sdk/ad/native_previews.h"
#include "sdk/core/nx_config.h"

void NxAdAgentDebug::showBannerAd(const NxAdParame& adParame) {
  if (!rules.BannerAllowed(adParame.location)) {
    hideBannerAd();
    return;
  }
  rules.ShowBannerWithRefresh(adParame.location, [](const NxAdParame&) { NativePreviews::createNativeBanner(); });
}

void NxAdAgentDebug::hideBannerAd() {
  rules.StopBannerRefresh();
  NativePreviews::destroyBanner();
}

void NxAdAgentDebug::showIntersititialAd(const NxAdParame& adParame) {
  if (rules.InterstitialAllowed(adParame.location)) NativePreviews::createNativeIntersitial();
}

void NxAdAgentDebug::showReardVideo(std::optional<RewardVideoCallBack> callBack) {
  // Success is reported at once, without showing anything.
  if (callBack && callBack->onSuccess) callBack->onSuccess();
}

void NxAdAgentDebug::showNativeIcon(NxAdParame adParame) {
  rules.ShowIconWithRefresh(adParame, [](const NxAdParame& p) { NativePreviews::createNativeIcon(p); });
}

void NxAdAgentDebug::hideNativeIcon() {
  rules.StopIconRefresh();
  NativePreviews::destroyNativeIcon();
}

void NxAdAgentDebug::initAdConfig() {
  // Without a switch table the automatic interstitial is not started either.
  if (!rules.LoadAdConfigs()) return;
  AdAgentRules::StartAutoInterstitial(NxConfig::getConfigFloatValue("interval_time_show_cp", -1));
}
