// Host mini-game platform: logs in with the platform, registers the player with the
// config and report server, loads the configuration from it and sends level reports
// and custom events there.
//
// Start-up: platform SDK ready -> (no stored user id: login -> login report, which
// stores "st_key_uid") -> configuration -> server init, exactly once. Every failure on
// the way (also a configuration that is not a JSON object, or a login answer without
// an integer "uid") goes on with the next step, and the configuration falls back to
// the local "wechat" section. If the chain has not ended kStartUpDeadlineSeconds
// (unscaled) after init, the local section is used at once and later answers of the
// chain are ignored.
#pragma once

#include <string>

#include "sdk/tool/gss_query.h"
#include "sdk/tool/nx_tool.h"

class NxToolWechat final : public NxTool {
 public:
  static constexpr float kStartUpDeadlineSeconds = 60;

  void init(const nlohmann::json& configJsonData) override;
  void ReportLevel(const std::string& levelStatus, int level) override;
  void jumpMoreGame() override { LogJumpMoreGame(); }
  void jumpPravicy() override { LogJumpPravicy(); }
  void exitGame() override { LogExitGame(); }
  void vibrate(VibrateType vibrateType) override;
  void sendEvent(const std::string& key) override;

  std::string appId, version;
  int uid = 0;
  nlohmann::json systemInfo = nlohmann::json::object();

 private:
  void onSdkReady();
  void login();
  void reportLogin(const std::string& code);
  void loadConfiguration();
  void onDeadline();
  // Server init, once.
  void finish();
  GssClient client() const { return {appId, version, uid}; }

  bool finished_ = false;
};
