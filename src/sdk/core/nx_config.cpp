/*
 * Answers each getter in two steps: Lookup finds the raw JSON value in the platform tool, then a
 * converter reads it as the type asked for. The caller's default replaces only an absent value,
 * not a malformed one.
 */
#include "sdk/core/nx_config.h"

#include "sdk/core/nx_config_value.h"
#include "sdk/core/nx_log.h"
#include "sdk/tool/nx_tool.h"

// The header only forward-declares NxTool; destroying it through this pointer needs the full type
// included here.
std::unique_ptr<NxTool> NxConfig::nxTool;

const nlohmann::json* NxConfig::Lookup(const std::string& key) {
  if (!nxTool) {
    NxLog::showLog("组件未初始化！");
    return nullptr;
  }
  const nlohmann::json* value = nxTool->getConfig(key);
  if (!value) NxLog::showLog("配置中没有" + key + "参数！");
  return value;
}

std::string NxConfig::getConfigStrValue(const std::string& key, const std::string& defaultValue) {
  const nlohmann::json* value = Lookup(key);
  return value ? NxConfigText(*value) : defaultValue;
}

std::int32_t NxConfig::getConfigIntValue(const std::string& key, std::int32_t defaultValue) {
  const nlohmann::json* value = Lookup(key);
  return value ? NxConfigInt(key, *value) : defaultValue;
}

float NxConfig::getConfigFloatValue(const std::string& key, float defaultValue) {
  const nlohmann::json* value = Lookup(key);
  return value ? NxConfigFloat(key, *value) : defaultValue;
}

bool NxConfig::getConfigBooleanValue(const std::string& key, bool defaultValue) {
  const nlohmann::json* value = Lookup(key);
  return value ? NxConfigBool(key, *value) : defaultValue;
}

nlohmann::json NxConfig::getConfigJsonArryValue(const std::string& key) {
  const nlohmann::json* value = Lookup(key);
  // Returns a copy, so the caller may change or keep it without touching the tool's configuration.
  return value ? *value : nlohmann::json();
}
