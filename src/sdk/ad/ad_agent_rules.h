// What the three ad agents share: the per-position switches from
// "ad_location_configs", the banner and icon refresh timers and the automatic
// interstitial. Each agent holds one and passes its own show steps and log wording.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "sdk/ad/nx_ad_config.h"
#include "sdk/ad/nx_ad_parame.h"

class AdAgentRules {
 public:
  struct Wording {
    // Where "ad_location_configs:" + the value goes.
    enum class TableLog { None, EngineLog, ShowLog } tableLog;
    // Log labels before the refresh periods.
    const char* bannerRefresh;
    const char* iconRefresh;
  };

  explicit AdAgentRules(Wording wording) : wording_(wording) {}
  // The refresh timers capture the agent: they go with it.
  ~AdAgentRules();
  AdAgentRules(const AdAgentRules&) = delete;
  AdAgentRules& operator=(const AdAgentRules&) = delete;

  // Fills adConfigs from the configuration (a malformed element is skipped, the last
  // entry of a position wins); false when the key has no value.
  bool LoadAdConfigs();
  // Every `period` seconds an interstitial request for position 99999 through the ad
  // manager's checks; nothing when period <= 0.
  static void StartAutoInterstitial(float period);
  // The ad manager's interstitial request, set by the manager: the agents it owns do
  // not include it.
  static inline void (*requestInterstitial)(int location) = nullptr;

  // The per-position switches, with their log lines.
  bool BannerAllowed(int location) const;
  bool InterstitialAllowed(int location) const;

  // Shows the banner now and, with a positive "banner_refresh_time", again on every
  // period with isTimeRefresh set.
  void ShowBannerWithRefresh(int location, const std::function<void(const NxAdParame&)>& show);
  // Shows the icon now and on every period of "native_icon_refresh_time" (more than
  // 3 s, else 15).
  void ShowIconWithRefresh(const NxAdParame& adParame, const std::function<void(const NxAdParame&)>& show);
  void StopBannerRefresh();
  void StopIconRefresh();

  std::map<int, NxAdConfig> adConfigs;
  int refreshBannerTimer = -1;
  int refreshIconTimer = -1;

 private:
  NxAdConfig ConfigFor(int location) const;
  Wording wording_;
};
