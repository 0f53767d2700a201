/*
 * Decides whether an advert position may show, and repeats banners and icons on a timer. The
 * switch table is loaded into a map; each later show request looks its position up there, and the
 * agent then hands its own show step to a refresh method, which runs it at once and again from a
 * repeating timer. One banner timer and one icon timer are held by id, a negative id meaning none.
 * Automatic interstitials go the other way round: their timer calls into the ad manager, so its
 * timing checks come before the switch is read.
 */
#include "sdk/ad/ad_agent_rules.h"

#include "platform/core/log.h"
#include "sdk/core/nx_config.h"
#include "sdk/core/nx_config_value.h"
#include "sdk/core/nx_log.h"
#include "sdk/timer/nx_timer.h"

namespace {

constexpr int kAutoInterstitialLocation = 99999;

// One element of "ad_location_configs", or nothing when it lacks a member or a member
// does not read as its type.
std::optional<NxAdConfig> ReadEntry(const nlohmann::json& element) {
  if (!element.is_object()) return std::nullopt;
  for (const char* member : {"location", "show_banner_ad", "show_intersitial_ad"}) {
    // An explicit null counts as missing, so it does not reach the converters below.
    if (!element.contains(member) || element[member].is_null()) return std::nullopt;
  }
  try {
    NxAdConfig config;
    config.location = NxConfigInt("ad_location_configs.location", element["location"]);
    config.show_banner_ad = NxConfigBool("ad_location_configs.show_banner_ad", element["show_banner_ad"]);
    config.show_intersitial_ad = NxConfigBool("ad_location_configs.show_intersitial_ad", element["show_intersitial_ad"]);
    return config;
  } catch (const NxConfigFormatError&) {
    return std::nullopt;
  }
}

}  // namespace

AdAgentRules::~AdAgentRules() {
  StopBannerRefresh();
  StopIconRefresh();
}

bool AdAgentRules::LoadAdConfigs() {
  // Emptied first, so after a missing or unusable table each position falls back to the defaults,
  // which allow both kinds.
  adConfigs.clear();
  nlohmann::json table = NxConfig::getConfigJsonArryValue("ad_location_configs");
  const std::string line = "ad_location_configs:" + (table.is_null() ? std::string("no value") : table.dump());
  if (wording_.tableLog == Wording::TableLog::EngineLog) rb::log::Info(line);
  if (wording_.tableLog == Wording::TableLog::ShowLog) NxLog::showLog(line);
  if (table.is_null()) return false;
  if (!table.is_array()) {
    NxLog::showLog("erro ad_location_configs 不是数组，已忽略！");
    return true;
  }
  for (size_t i = 0; i < table.size(); ++i) {
    if (auto entry = ReadEntry(table[i])) {
      // With entries for position 4 at indexes 0 and 2, the one from index 2 stays.
      adConfigs[entry->location] = *entry;
    } else {
      NxLog::showLog("erro ad_location_configs 第" + std::to_string(i) + "项无效，已忽略：" + table[i].dump());
    }
  }
  return true;
}

void AdAgentRules::StartAutoInterstitial(float period) {
  if (period <= 0) return;
  NxTimer::SetInterval(
      period,
      [] {
        NxLog::showLog("定时调用插屏广告！");
        // Tested at each tick, since the pointer is null until a manager sets it.
        if (requestInterstitial) requestInterstitial(kAutoInterstitialLocation);
      },
      -1);
}

NxAdConfig AdAgentRules::ConfigFor(int location) const {
  auto it = adConfigs.find(location);
  return it == adConfigs.end() ? NxAdConfig{} : it->second;
}

bool AdAgentRules::BannerAllowed(int location) const {
  NxAdConfig config = ConfigFor(location);
  NxLog::showLog("当前位置服务器Banner的配置：" + config.ToString());
  if (config.show_banner_ad) return true;
  NxLog::showLog("当前位置不显示Banner！");
  return false;
}

bool AdAgentRules::InterstitialAllowed(int location) const {
  NxAdConfig config = ConfigFor(location);
  NxLog::showLog("当前位置服务器插屏的配置：" + config.ToString());
  if (config.show_intersitial_ad) return true;
  NxLog::showLog("当前位置不显示插屏！");
  return false;
}

void AdAgentRules::ShowBannerWithRefresh(int location, const std::function<void(const NxAdParame&)>& show) {
  show(NxAdParame(location, false));
  // A new show replaces the running timer; otherwise the old position would go on refreshing
  // beside the new one.
  if (refreshBannerTimer >= 0) NxTimer::ClearTimer(refreshBannerTimer);
  int period = NxConfig::getConfigIntValue("banner_refresh_time", -1);
  NxLog::showLog(wording_.bannerRefresh + std::to_string(period));
  if (period <= 0) return;
  refreshBannerTimer = NxTimer::SetInterval(
      static_cast<float>(period),
      [period, location, show] {
        NxLog::showLog("定时" + std::to_string(period) + "秒刷新Banner！");
        show(NxAdParame(location, true));
      },
      -1);
}

void AdAgentRules::ShowIconWithRefresh(const NxAdParame& adParame, const std::function<void(const NxAdParame&)>& show) {
  show(adParame);
  if (refreshIconTimer >= 0) NxTimer::ClearTimer(refreshIconTimer);
  int period = NxConfig::getConfigIntValue("native_icon_refresh_time", 15);
  NxLog::showLog(wording_.iconRefresh + std::to_string(period));
  // A configured 3 becomes 15, while 4 stays 4.
  if (period <= 3) {
    NxLog::showLog("悬浮ICON必须大于3秒，当前默认为15秒刷新");
    period = 15;
  }
  refreshIconTimer = NxTimer::SetInterval(
      static_cast<float>(period),
      [period, adParame, show] {
        NxLog::showLog("定时" + std::to_string(period) + "秒刷新ICON！");
        show(adParame);
      },
      -1);
}

void AdAgentRules::StopBannerRefresh() {
  if (refreshBannerTimer < 0) return;
  NxTimer::ClearTimer(refreshBannerTimer);
  // Back to -1, so a second stop does not clear the same id again.
  refreshBannerTimer = -1;
}

void AdAgentRules::StopIconRefresh() {
  if (refreshIconTimer < 0) return;
  NxTimer::ClearTimer(refreshIconTimer);
  refreshIconTimer = -1;
}
