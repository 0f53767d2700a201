// Android target: the configuration comes from the publisher's class through the
// Android bridge, and every operation is forwarded to it.
#pragma once

#include <string>

#include "sdk/tool/nx_tool.h"

class NxToolNativeAndroid final : public NxTool {
 public:
  // The argument is not used: the bridge supplies the whole configuration.
  void init(const nlohmann::json& configJsonData) override;
  void ReportLevel(const std::string& levelStatus, int level) override;
  void jumpMoreGame() override;
  void jumpPravicy() override;
  void exitGame() override;
  void vibrate(VibrateType vibrateType) override;
  void sendEvent(const std::string&) override {}

  std::string appId, version, channel;
};
