// The game's only door to adverts. The requests are class-level and act on the
// manager the SDK's start-up created (without one they only log; a rewarded video
// then fails at once). Every request waits for server init; the timing rules (first
// show after launch, gap between interstitials, delayed interstitial) are checked
// here, the per-position switches and refresh timers by the agent.
//
//   NxAdManager::showBannerAd(NxAdLocation::Home);
//   NxAdManager::showReardVideoAd(RewardVideoCallBack{grant, [](auto& m) { NxUtils::showMsg(m); }});
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ad/ad_agent.h"
#include "sdk/ad/nx_ad_parame.h"
#include "sdk/ad/reward_video_callback.h"

class NxAdManager {
 public:
  // Picks and initialises the agent of the runtime target (init).
  NxAdManager();
  void init();
  // The agent reads its per-position switches; called once at server init.
  void initAdConfig();
  // The Android bridge's result of a rewarded video: {"code": 1 | other, "msg": text}.
  void rewardVideoAdCallBack(const std::string& result);

  static void showBannerAd(int location);
  static void showIntersititialAd(int location);
  static void showIntersitialVideoAd();
  // No callback: a video that grants nothing and reports to nobody.
  static void showReardVideoAd(std::optional<RewardVideoCallBack> callBack);
  static void showNativeIconAd(const NxAdParame& adParame);
  static void showCustomAd(const NxAdParame& adParame);
  static void hideBannerAd();
  static void hideNativeIcon();
  static void hideCustomAd(int location);

  // No advert before "first_show_ad_time" whole seconds after launch.
  static bool checkShowAdTime();
  // At least "interstitial_show_interval_time" whole seconds between interstitials; a
  // pass records the time.
  bool checkInsertAdTime();

  std::unique_ptr<AdAgent> adAgent;
  std::optional<RewardVideoCallBack> rewardVideoCallBackObj;
  // When the last interstitial passed the interval check, ms since 1970 (UTC).
  std::int64_t _insertLastShowTime = 0;
};

// The live ad manager: made by the SDK's start-up, none when the start failed.
struct NxAdManagerHolder {
  static std::unique_ptr<NxAdManager> adManager;
};
