// Editor and debug target: the local "test" section is final at once; every other
// operation only logs.
#pragma once

#include "sdk/tool/nx_tool.h"

class NxToolDebug final : public NxTool {
 public:
  void init(const nlohmann::json& configJsonData) override;
  void ReportLevel(const std::string& levelStatus, int level) override { LogLevelReport(levelStatus, level, true); }
  void jumpMoreGame() override { LogJumpMoreGame(); }
  void jumpPravicy() override { LogJumpPravicy(); }
  void exitGame() override { LogExitGame(); }
  void vibrate(VibrateType vibrateType) override { LogVibrate(vibrateType); }
  void sendEvent(const std::string&) override {}
};
