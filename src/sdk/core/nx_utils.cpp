/*
 * Starts the SDK when its component awakes and passes later calls on to the parts it created.
 * Start-up builds the ad manager, picks one tool for the runtime target and gives it the local
 * configuration section; the server-init listener then finishes the set-up. The tool, the manager
 * and the state flags are static and shared by the whole game, so ResetForTests has to clear them
 * one by one.
 */
#include "sdk/core/nx_utils.h"

#include <stdexcept>

#include "platform/content/resources.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/log_excerpt.h"
#include "platform/scene/registry.h"
#include "sdk/android/nx_android_bridge.h"
#include "sdk/core/nx_settings_file.h"
#include "sdk/core/plat_utils.h"
#include "sdk/tool/nx_tool_debug.h"
#include "sdk/tool/nx_tool_native_android.h"
#include "sdk/tool/nx_tool_wechat.h"

RB_REGISTER_COMPONENT(NxUtils);

rb::Ref<rb::GameObject> NxUtils::_moreGamesWidget;
rb::Ref<rb::GameObject> NxUtils::_privacyWidget;

// configJsonData is not among the visited fields, as init fills it from loadConfig.
void NxUtils::Fields(rb::FieldVisitor& v) {
  v.Field("version", version);
  v.Field("moreGamesWidgetPrefabs", moreGamesWidgetPrefabs);
  v.Field("privacyWidgetPrefabs", privacyWidgetPrefabs);
  v.Field("nativeBannerAdPrefabs", nativeBannerAdPrefabs);
  v.Field("nativeIntersitialAdPrefabs", nativeIntersitialAdPrefabs);
  v.Field("nativeIconAdPrefabs", nativeIconAdPrefabs);
}

void NxUtils::Awake() {
  RegisterMessage("rewardVideoAdCallBack", [](const std::string& result) { rewardVideoAdCallBack(result); });
  init();
}

void NxUtils::init() {
  // Stands before the instance check so that a second instance still refreshes the launch time.
  luanch_time = ConvertDateTimeToLong();
  if (instance) return;
  NxLoadSettingsFile();
  showLog("Nx广告组件， 版本：" + version + " init");
  instance = this;
  // loadConfig may throw; the manager and the tool then stay null, and the configuration getters
  // log and return their defaults.
  configJsonData = loadConfig();
  adManager = std::make_unique<NxAdManager>();
  if (PlatUtils::isAndroid()) {
    showLog("当前平台为：Android");
    nxTool = std::make_unique<NxToolNativeAndroid>();
    // The result is ignored: opening the class here puts a missing one in the log at start-up, and
    // later calls try again.
    NxAndroidBridge::OpenOrLog();
  } else if (PlatUtils::isWechat()) {
    showLog("当前平台为：微信小游戏");
    nxTool = std::make_unique<NxToolWechat>();
    showLog("本地配置文件：" + configJsonData.dump());
  } else {
    showLog("当前平台为：编辑器");
    nxTool = std::make_unique<NxToolDebug>();
  }
  // Registered before the tool's init, the one step here that may lead to server init, so the log
  // switch and the advert configuration are handled ahead of listeners added later. The manager
  // already exists by then, as the callback dereferences it unchecked.
  registerServerInitEvent([] {
    showLog("组件配置初始化完成，执行广告配置初始化！");
    show_log_to_console = getConfigBooleanValue("show_log_to_console", false);
    adManager->initAdConfig();
  });
  nxTool->init(configJsonData);
  rb::DontDestroyOnLoad(gameObject());
}

nlohmann::json NxUtils::loadConfig() {
  constexpr const char* kPath = "NxConfig/configs";
  auto text = rb::resources::LoadText(kPath);
  if (!text) throw std::runtime_error(std::string(kPath) + ": resource not found");
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string(kPath) + ": " + e.what());
  }
  // Android and the editor both read "test"; only WeChat has a section of its own.
  const char* section = PlatUtils::isWechat() ? "wechat" : "test";
  // The order matters: contains guards the non-const operator[], which would otherwise insert a
  // null under a missing key.
  if (!doc.is_object() || !doc.contains(section) || !doc[section].is_object()) {
    throw std::runtime_error(std::string(kPath) + ": no \"" + section + "\" section (a JSON object)");
  }
  return doc[section];
}

void NxUtils::rewardVideoAdCallBack(const std::string& result) {
  showLog("rewardVideoAdCallBack result：" + rb::log::Excerpt(result));
  // Without a manager the result is logged and dropped.
  if (adManager) adManager->rewardVideoAdCallBack(result);
}

void NxUtils::vibrate(VibrateType vibrateType) {
  if (nxTool) nxTool->vibrate(vibrateType);
}

void NxUtils::exitGame() {
  if (nxTool) nxTool->exitGame();
}

void NxUtils::ResetForTests() {
  // Destroyed while the handle still points to it; after the reset below, the object could no
  // longer be reached from here.
  if (instance) rb::DestroyImmediate(instance->gameObject());
  instance.reset();
  nxTool.reset();
  adManager.reset();
  luanch_time = 0;
  commonIsInit = false;
  show_log_to_console = false;
  serverInitEvents.clear();
  _moreGamesWidget.reset();
  _privacyWidget.reset();
  PlatUtils::native_channel.clear();
}
