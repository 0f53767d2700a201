// Android target: every advert goes to the publisher's class through the Android
// bridge; rewarded-video results come back through NxUtils.rewardVideoAdCallBack.
#pragma once

#include "sdk/ad/ad_agent.h"
#include "sdk/ad/ad_agent_rules.h"

class NxAdAgentNativeAndroid final : public AdAgent {
 public:
  void init() override;
  void showBannerAd(const NxAdParame& adParame) override;
  void hideBannerAd() override;
  void showIntersititialAd(const NxAdParame& adParame) override;
  void showReardVideo(std::optional<RewardVideoCallBack> callBack) override;
  void showNativeIcon(NxAdParame adParame) override;
  void hideNativeIcon() override;
  void showIntersititialVideoAd() override;
  void initAdConfig() override;
  void showCustomAd(const NxAdParame&) override {}
  void hideCustomAd(int) override {}

  AdAgentRules rules{{AdAgentRules::Wording::TableLog::EngineLog, "服务器Banner 配置：#refreshBannerTime",
                      "服务器原生悬浮ICON 配置：#native_icon_refresh_time="}};
};
