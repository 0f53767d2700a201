// The game's level events: each becomes a level report through the platform tool, and
// the end of a level picks the advert that closes it (an automatic video every n-th
// level, else an interstitial at position Over). Also custom events with a value.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

class NxGameAnalytics {
 public:
  // The level of the last GameStart.
  static inline int cur_level = 0;

  static void GameStart(int level);
  static void GameWin(int level);
  static void GameFail(int level);
  // `levelStatus`: LevelStatus::GameWin or GameFail.
  static void showGameOverAd(const std::string& levelStatus, int level);

  static void EventWithName(const std::string& name);
  static void EventWithNameAndStringValue(const std::string& name, const std::string& value);
  static void EventWithNameAndIntValue(const std::string& name, float value);
  static void EventWithNameAndJsonValue(const std::string& name, const nlohmann::json& value);
};
