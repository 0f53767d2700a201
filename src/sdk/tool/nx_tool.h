// The SDK's door to the runtime target for everything but adverts: the final
// configuration, level reports, custom events, vibration, the more-games and privacy
// pages and leaving the app. An implementation calls NxServerInit::emitServerInit() once
// its configuration is final.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "sdk/core/nx_constant.h"

class NxTool {
 public:
  virtual ~NxTool() = default;
  // `configJsonData`: the platform section of the local file.
  virtual void init(const nlohmann::json& configJsonData) = 0;
  // config[key]; nullptr without a configuration, without the key or for a JSON null.
  const nlohmann::json* getConfig(const std::string& key) const;
  // The whole configuration; null when there is none.
  const nlohmann::json& getConfigJsonData() const { return config; }
  virtual void ReportLevel(const std::string& levelStatus, int level) = 0;
  virtual void jumpMoreGame() = 0;
  virtual void jumpPravicy() = 0;
  virtual void exitGame() = 0;
  virtual void vibrate(VibrateType vibrateType) = 0;
  virtual void sendEvent(const std::string& key) = 0;

 protected:
  // The log lines every tool writes.
  static void LogLevelReport(const std::string& levelStatus, int level, bool withSuccess);
  static void LogJumpMoreGame();
  static void LogJumpPravicy();
  static void LogExitGame();
  static void LogVibrate(VibrateType vibrateType);

  nlohmann::json config;
};
