/*
 * Stands in for an advert SDK with locally created views, leaving switches and refresh timing to
 * `rules`.
 */
#include "sdk/ad/nx_ad_agent_debug.h"

#include "sdk/core/nx_utils.h"

void NxAdAgentDebug::showBannerAd(const NxAdParame& adParame) {
  if (!rules.BannerAllowed(adParame.location)) {
    // A refused position also takes down a banner left from an earlier one.
    hideBannerAd();
    return;
  }
  rules.ShowBannerWithRefresh(adParame.location, [](const NxAdParame&) { NxUtils::createNativeBanner(); });
}

void NxAdAgentDebug::hideBannerAd() {
  // Stopped before the banner is destroyed, or the next refresh would create it again.
  rules.StopBannerRefresh();
  NxUtils::destroyBanner();
}

void NxAdAgentDebug::showIntersititialAd(const NxAdParame& adParame) {
  if (rules.InterstitialAllowed(adParame.location)) NxUtils::createNativeIntersitial();
}

void NxAdAgentDebug::showReardVideo(std::optional<RewardVideoCallBack> callBack) {
  // Reports success at once, without playing a video.
  if (callBack && callBack->onSuccess) callBack->onSuccess();
}

void NxAdAgentDebug::showNativeIcon(NxAdParame adParame) {
  rules.ShowIconWithRefresh(adParame, [](const NxAdParame& p) { NxUtils::createNativeIcon(p); });
}

void NxAdAgentDebug::hideNativeIcon() {
  rules.StopIconRefresh();
  NxUtils::destroyNativeIcon();
}

void NxAdAgentDebug::initAdConfig() {
  if (!rules.LoadAdConfigs()) return;
  // Without a configured interval the default of -1 starts no timer.
  AdAgentRules::StartAutoInterstitial(NxUtils::getConfigFloatValue("interval_time_show_cp", -1));
}
