/*
 * Fetches the configuration as JSON text over the Android bridge, checks it, and stores it
 * together with three values the rest of the SDK reads. Server init is emitted only after all of
 * that succeeded. The other operations write their log line and then forward to a bridge method
 * chosen by name.
 */
#include "sdk/tool/nx_tool_native_android.h"

#include <stdexcept>

#include "platform/core/log_excerpt.h"
#include "sdk/android/nx_android_bridge.h"
#include "sdk/core/nx_config_value.h"
#include "sdk/core/nx_log.h"
#include "sdk/core/nx_server_init.h"
#include "sdk/core/plat_utils.h"

namespace {

// Throws for a missing or null member, which init turns into its single failure log.
std::string RequiredText(const nlohmann::json& config, const char* member) {
  auto it = config.find(member);
  if (it == config.end() || it->is_null()) throw std::runtime_error(std::string("getLocalConfig: no \"") + member + "\"");
  return NxConfigText(*it);
}

}  // namespace

void NxToolNativeAndroid::init(const nlohmann::json&) {
  try {
    NxAndroidBridge::Class();
    std::string text = NxAndroidBridge::CallString("getLocalConfig");
    NxLog::showLog("获取到原生端服务器配置:" + rb::log::Excerpt(text));
    nlohmann::json parsed = nlohmann::json::parse(text);
    if (!parsed.is_object()) throw std::runtime_error("getLocalConfig: not a JSON object");
    // All three are read before anything is assigned, so a missing one leaves the members and the
    // channel in PlatUtils as they were. They also have to be read before `parsed` is moved from.
    std::string id = RequiredText(parsed, "app_id"), gameVersion = RequiredText(parsed, "version"),
                gameChannel = RequiredText(parsed, "channel");
    config = std::move(parsed);
    appId = std::move(id);
    version = std::move(gameVersion);
    channel = std::move(gameChannel);
    PlatUtils::native_channel = channel;
  } catch (const std::exception& e) {
    NxLog::showLog(std::string("erro 初始化安卓端工具类异常！ #msg=") + e.what());
    return;
  }
  // Outside the try block, so an exception thrown by a listener is not reported as a configuration
  // failure.
  NxServerInit::emitServerInit();
}

void NxToolNativeAndroid::ReportLevel(const std::string& levelStatus, int level) {
  LogLevelReport(levelStatus, level, false);
  // The bridge method takes the level first, the reverse of this method's own parameter order.
  NxAndroidBridge::Call("eventLevel", {level, levelStatus});
}

void NxToolNativeAndroid::jumpMoreGame() {
  LogJumpMoreGame();
  NxAndroidBridge::Call("showNativeMoreGame");
}

void NxToolNativeAndroid::jumpPravicy() {
  LogJumpPravicy();
  NxAndroidBridge::Call("showPrivacyAgreement");
}

void NxToolNativeAndroid::exitGame() {
  LogExitGame();
  NxAndroidBridge::Call("gameExit");
}

void NxToolNativeAndroid::vibrate(VibrateType vibrateType) {
  LogVibrate(vibrateType);
  NxAndroidBridge::Call(vibrateType == VibrateType::Short ? "vibrateShort" : "vibrateLong");
}
