// Host mini-game platform: only rewarded videos reach the platform; banners,
// interstitials, icons and custom adverts stop at the switches, timers, logs and the
// platform hooks (NxHostHooks).
#pragma once

#include <memory>

#include "platform/hostsdk/host_sdk.h"
#include "sdk/ad/ad_agent.h"
#include "sdk/ad/ad_agent_rules.h"

class NxAdAgentWechat final : public AdAgent {
 public:
  void init() override {}
  void showBannerAd(const NxAdParame& adParame) override;
  void hideBannerAd() override;
  void showIntersititialAd(const NxAdParame& adParame) override;
  void showReardVideo(std::optional<RewardVideoCallBack> callBack) override;
  void showNativeIcon(NxAdParame adParame) override;
  void hideNativeIcon() override;
  void showIntersititialVideoAd() override {}
  void initAdConfig() override;
  void showCustomAd(const NxAdParame& adParame) override;
  void hideCustomAd(int location) override;

  AdAgentRules rules{{AdAgentRules::Wording::TableLog::ShowLog, "服务器Banner 配置：#refreshBannerTime",
                      "服务器原生悬浮ICON 配置：#native_icon_refresh_time="}};
  std::shared_ptr<rb::hostsdk::RewardedVideoAd> rewardedVideoAd;
  std::optional<RewardVideoCallBack> rewardVideoCallBack;

 private:
  void initRewardVideoAd();
  // Calls onFail of the pending callback, if any, and clears it.
  void failPending(const std::string& message);
};
