/*
 * Stores the local section, then announces it; listeners may read the configuration during
 * emitServerInit.
 */
#include "sdk/tool/nx_tool_debug.h"

#include "sdk/core/nx_log.h"
#include "sdk/core/nx_server_init.h"

void NxToolDebug::init(const nlohmann::json& configJsonData) {
  NxLog::showLog("测试模式-本地配置文件：" + configJsonData.dump());
  config = configJsonData;
  NxServerInit::emitServerInit();
}
