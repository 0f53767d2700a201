/*
 * Looks up values in the configuration the concrete tool has stored, and holds the log lines the
 * tools share.
 */
#include "sdk/tool/nx_tool.h"

#include "sdk/core/nx_log.h"

// The pointer leads into `config` itself, so it must not be kept across an assignment to `config`,
// such as the one when a server configuration arrives.
const nlohmann::json* NxTool::getConfig(const std::string& key) const {
  if (!config.is_object()) return nullptr;
  auto it = config.find(key);
  return it == config.end() || it->is_null() ? nullptr : &*it;
}

void NxTool::LogLevelReport(const std::string& levelStatus, int level, bool withSuccess) {
  NxLog::showLog("关卡上报：#levelStatus=" + levelStatus + " #level=" + std::to_string(level) +
                   (withSuccess ? "，成功！" : ""));
}

void NxTool::LogJumpMoreGame() { NxLog::showLog("点击了更多游戏挂件"); }
void NxTool::LogJumpPravicy() { NxLog::showLog("点击了隐私协议挂件"); }
void NxTool::LogExitGame() { NxLog::showLog("调用退出游戏功能"); }

void NxTool::LogVibrate(VibrateType vibrateType) {
  NxLog::showLog(vibrateType == VibrateType::Short ? "调用了短震动" : "调用了长震动");
}
