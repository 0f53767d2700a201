#include "sdk/core/nx_utils.h"

#include <chrono>
#include <stdexcept>

#include "frame/my_gamemanager.h"
#include "platform/content/resources.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/log_excerpt.h"
#include "platform/scene/registry.h"
#include "sdk/ad/nx_ad_manager.h"
#include "sdk/android/nx_android_bridge.h"
#include "sdk/core/nx_config_value.h"
#include "sdk/core/nx_settings_file.h"
#include "sdk/core/plat_utils.h"
#include "sdk/tool/nx_tool_debug.h"
#include "sdk/tool/nx_tool_native_android.h"
#include "sdk/tool/nx_tool_wechat.h"

RB_REGISTER_COMPONENT(NxUtils);

rb::Ref<NxUtils> NxUtils::instance;
std::unique_ptr<NxAdManager> NxUtils::adManager;
std::unique_ptr<NxTool> NxUtils::nxTool;
std::int64_t NxUtils::luanch_time = 0;
bool NxUtils::commonIsInit = false;
bool NxUtils::show_log_to_console = false;
std::vector<std::function<void()>> NxUtils::serverInitEvents;
rb::Ref<rb::GameObject> NxUtils::_moreGamesWidget;
rb::Ref<rb::GameObject> NxUtils::_privacyWidget;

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
  luanch_time = ConvertDateTimeToLong();
  if (instance) return;
  NxLoadSettingsFile();
  showLog("Nx广告组件， 版本：" + version + " init");
  instance = this;
  configJsonData = loadConfig();
  adManager = std::make_unique<NxAdManager>();
  if (PlatUtils::isAndroid()) {
    showLog("当前平台为：Android");
    nxTool = std::make_unique<NxToolNativeAndroid>();
    NxAndroidBridge::OpenOrLog();
  } else if (PlatUtils::isWechat()) {
    showLog("当前平台为：微信小游戏");
    nxTool = std::make_unique<NxToolWechat>();
    showLog("本地配置文件：" + configJsonData.dump());
  } else {
    showLog("当前平台为：编辑器");
    nxTool = std::make_unique<NxToolDebug>();
  }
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
  const char* section = PlatUtils::isWechat() ? "wechat" : "test";
  if (!doc.is_object() || !doc.contains(section) || !doc[section].is_object()) {
    throw std::runtime_error(std::string(kPath) + ": no \"" + section + "\" section (a JSON object)");
  }
  return doc[section];
}

void NxUtils::registerServerInitEvent(std::function<void()> callback) {
  if (commonIsInit) {
    showLog("registerServerInitEvent commonIsInit！");
    callback();
    return;
  }
  serverInitEvents.push_back(std::move(callback));
  showLog("registerServerInitEvent add listen！");
}

// A failing listener is reported and the others still run: one bad configuration
// value must not cost the launcher its adverts.
void NxUtils::emitServerInit() {
  showLog("组件初始化成功！");
  commonIsInit = true;
  auto listeners = std::move(serverInitEvents);
  serverInitEvents.clear();
  for (auto& listener : listeners) {
    try {
      listener();
    } catch (const std::exception& e) {
      rb::log::Error(std::string("NxUtils.emitServerInit: a listener failed: ") + e.what());
    }
  }
}

bool NxUtils::checkCommonIsInit() {
  if (!commonIsInit) showLog("组件未初始化成功！");
  return commonIsInit;
}

const nlohmann::json* NxUtils::Lookup(const std::string& key) {
  if (!nxTool) {
    showLog("组件未初始化！");
    return nullptr;
  }
  const nlohmann::json* value = nxTool->getConfig(key);
  if (!value) showLog("配置中没有" + key + "参数！");
  return value;
}

std::string NxUtils::getConfigStrValue(const std::string& key, const std::string& defaultValue) {
  const nlohmann::json* value = Lookup(key);
  return value ? NxConfigText(*value) : defaultValue;
}

std::int32_t NxUtils::getConfigIntValue(const std::string& key, std::int32_t defaultValue) {
  const nlohmann::json* value = Lookup(key);
  return value ? NxConfigInt(key, *value) : defaultValue;
}

float NxUtils::getConfigFloatValue(const std::string& key, float defaultValue) {
  const nlohmann::json* value = Lookup(key);
  return value ? NxConfigFloat(key, *value) : defaultValue;
}

bool NxUtils::getConfigBooleanValue(const std::string& key, bool defaultValue) {
  const nlohmann::json* value = Lookup(key);
  return value ? NxConfigBool(key, *value) : defaultValue;
}

nlohmann::json NxUtils::getConfigJsonArryValue(const std::string& key) {
  const nlohmann::json* value = Lookup(key);
  return value ? *value : nlohmann::json();
}

void NxUtils::showLog(std::string_view message) {
  if (PlatUtils::isDebug() || MyGamemanager::isDirectOpenAdShowLog || !commonIsInit || show_log_to_console) {
    rb::log::Info(rb::log::Cat("[NxCommon]:", message));
  }
}

void NxUtils::rewardVideoAdCallBack(const std::string& result) {
  showLog("rewardVideoAdCallBack result：" + rb::log::Excerpt(result));
  if (adManager) adManager->rewardVideoAdCallBack(result);
}

void NxUtils::vibrate(VibrateType vibrateType) {
  if (nxTool) nxTool->vibrate(vibrateType);
}

void NxUtils::exitGame() {
  if (nxTool) nxTool->exitGame();
}

void NxUtils::sendGetRequest(const std::string& url, HttpRequestCallBack callBack) {
  if (!instance) {
    showLog("组件未初始化！");
    return;
  }
  instance->StartCoroutine(NxHttpRequest::GetRequest(url, std::move(callBack)));
}

std::int64_t NxUtils::ConvertDateTimeToLong() {
  auto sinceEpoch = rb::Clock::Now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void NxUtils::ResetForTests() {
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
