// How a screen shows its banner and interstitial, by mode. The screen names the
// locations (the meta screens take their interstitials' from MetaScreenTraits).
// DidUdiv and Tessel hide the banner before showing it at the screen's location;
// VozedOvud shows every banner at Home without hiding first, and reads its own remote
// switches for the interstitials (the screen's key + "_water").
#pragma once

#include <string>

#include "sdk/ad/nx_ad_manager.h"
#include "sdk/core/nx_constant.h"
#include "sdk/core/nx_utils.h"
#include "services/mode/mode_traits.h"

template <class M>
struct ScreenAdverts {
  static void Banner(int location) {
    NxAdManager::hideBannerAd();
    NxAdManager::showBannerAd(location);
  }
  // The interstitial behind the remote switch `key` (off unless configured).
  static void Interstitial(const std::string& key, int location) {
    if (NxUtils::getConfigBooleanValue(key, false)) NxAdManager::showIntersititialAd(location);
  }
};

template <>
struct ScreenAdverts<VozedOvudMode> {
  static void Banner(int /*location*/) { NxAdManager::showBannerAd(NxAdLocation::Home); }
  static void Interstitial(const std::string& key, int location) {
    if (NxUtils::getConfigBooleanValue(key + "_water", false)) NxAdManager::showIntersititialAd(location);
  }
};
