// What the ad manager forwards accepted requests to: one agent per runtime target.
#pragma once

#include <optional>

#include "sdk/ad/nx_ad_parame.h"
#include "sdk/ad/reward_video_callback.h"

class AdAgent {
 public:
  virtual ~AdAgent() = default;
  virtual void init() = 0;
  virtual void showBannerAd(const NxAdParame& adParame) = 0;
  virtual void hideBannerAd() = 0;
  virtual void showIntersititialAd(const NxAdParame& adParame) = 0;
  // No callback: a video that reports to nobody.
  virtual void showReardVideo(std::optional<RewardVideoCallBack> callBack) = 0;
  virtual void showNativeIcon(NxAdParame adParame) = 0;
  virtual void hideNativeIcon() = 0;
  virtual void showIntersititialVideoAd() = 0;
  // Reads the per-position switches and starts the automatic interstitial; once, at
  // server init.
  virtual void initAdConfig() = 0;
  virtual void showCustomAd(const NxAdParame& adParame) = 0;
  virtual void hideCustomAd(int location) = 0;
};
