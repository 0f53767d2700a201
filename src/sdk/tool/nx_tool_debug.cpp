/*
 * Copies the given section into config before emitServerInit() announces it.
 */
#include "sdk/tool/nx_tool_debug.h"

#include "sdk/core/nx_utils.h"

void NxToolDebug::init(const nlohmann::json& configJsonData) {
  NxUtils::showLog("测试模式-本地配置文件：" + configJsonData.dump());
  config = configJsonData;
  NxUtils::emitServerInit();
}
