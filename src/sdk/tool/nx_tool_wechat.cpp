/*
 * Runs start-up as a chain of callbacks, each step starting the next from its success or failure
 * handler, while a timed routine races against it. Both ends meet in finish, and `finished_`
 * decides which one counts: the handlers test it before they touch any state. The local section is
 * stored before the chain begins, so falling back means just leaving `config` alone. Level and
 * event reports are separate requests whose answers change nothing here.
 */
#include "sdk/tool/nx_tool_wechat.h"

#include <optional>

#include "platform/core/log_excerpt.h"
#include "platform/hostsdk/host_sdk.h"
#include "platform/scene/routine.h"
#include "sdk/core/nx_config_value.h"
#include "sdk/core/nx_local_storage.h"
#include "sdk/core/nx_log.h"
#include "sdk/core/nx_sdk_object.h"
#include "sdk/core/nx_server_init.h"
#include "sdk/tool/gss_answers.h"

namespace {

std::string LocalText(const nlohmann::json& section, const char* key) {
  auto it = section.find(key);
  return it == section.end() || it->is_null() ? "" : NxConfigText(*it);
}

// Report answers are only logged.
HttpRequestCallBack ReportLogs(std::string success, std::string failure) {
  // The texts are captured by value because the handlers run after this function has returned.
  return {[success](const std::string& body) { NxLog::showLog(success + rb::log::Excerpt(body)); },
          [failure](const std::string& error) { NxLog::showLog(failure + error); }};
}

}  // namespace

void NxToolWechat::init(const nlohmann::json& configJsonData) {
  config = configJsonData;
  appId = LocalText(config, "app_id");
  version = LocalText(config, "version");
  try {
    rb::hostsdk::InitSDK([this](int) { onSdkReady(); });
  } catch (const std::exception& e) {
    NxLog::showLog(e.what());
    return;
  }
  if (NxSdkObject::instance) {
    // The tool is passed as an argument, not captured: a coroutine keeps its parameters in its own
    // frame, while captures live in the lambda object, which is gone after this statement, long
    // before the wait ends.
    NxSdkObject::instance->StartCoroutine([](NxToolWechat* tool) -> rb::Routine {
      co_await rb::RealSeconds(kStartUpDeadlineSeconds);
      tool->onDeadline();
    }(this));
  }
}

void NxToolWechat::onSdkReady() {
  // The platform may become ready only after the deadline; starting the chain then would be
  // pointless, as server init has already gone out.
  if (finished_) return;
  try {
    // On an exception `systemInfo` keeps its previous value, at first an empty object, so the
    // login report can still be built and sends "{}" in encoded form.
    systemInfo = rb::hostsdk::GetSystemInfoSync();
  } catch (const std::exception& e) {
    NxLog::showLog(e.what());
  }
  NxLog::showLog("微信SDK初始化成功！");
  uid = NXLocalStorage::getIntItem(NxConstant::ST_KEY_UID, 0);
  // A missing id reads as 0, so only a positive stored id skips the login.
  if (uid <= 0) {
    login();
  } else {
    loadConfiguration();
  }
  NxLog::showLog("打印设备信息:" + systemInfo.dump());
}

void NxToolWechat::login() {
  NxLog::showLog("开始微信登录");
  rb::hostsdk::Login(
      [this](const std::string& code) {
        if (finished_) return;
        NxLog::showLog("微信登录成功：" + code);
        reportLogin(code);
      },
      [this](const std::string& errMsg) {
        if (finished_) return;
        NxLog::showLog("微信登录失败：" + errMsg);
        loadConfiguration();
      });
}

void NxToolWechat::reportLogin(const std::string& code) {
  // client() copies the fields at this moment, so this request still carries the old `uid`, 0 if
  // none was stored.
  const std::string url = GssUrl(GssLoginQuery(systemInfo.dump(), code), client());
  NxSdkObject::sendGetRequest(url, {[this](const std::string& body) {
                                  if (finished_) return;
                                  std::optional<int> registered = GssLoginUid(body);
                                  if (!registered) {
                                    NxLog::showLog("上报登录失败 result:the answer has no integer \"uid\": " + rb::log::Excerpt(body));
                                    loadConfiguration();
                                    return;
                                  }
                                  NxLog::showLog("上报登录成功 result:" + rb::log::Excerpt(body));
                                  // Set before loadConfiguration, whose address is built from
                                  // client(): the configuration request then already carries the
                                  // new id.
                                  uid = *registered;
                                  NXLocalStorage::setIntItem(NxConstant::ST_KEY_UID, uid);
                                  loadConfiguration();
                                },
                                [this](const std::string& error) {
                                  if (finished_) return;
                                  NxLog::showLog("上报登录失败 result:" + error);
                                  loadConfiguration();
                                }});
}

void NxToolWechat::loadConfiguration() {
  NxSdkObject::sendGetRequest(GssUrl(GssConfigQuery(), client()),
                          {[this](const std::string& body) {
                             if (finished_) return;
                             std::optional<nlohmann::json> remote = GssConfigAnswer(body);
                             if (!remote) {
                               NxLog::showLog("获取配置失败,使用本地配置！result:the answer is not a JSON object: " +
                                                rb::log::Excerpt(body));
                             } else {
                               NxLog::showLog("获取配置成功！result:" + rb::log::Excerpt(body));
                               // Replaces the local section as a whole, without merging: a key
                               // found only there is gone afterwards. `appId` and `version` were
                               // read in init and keep their local values.
                               config = std::move(*remote);
                             }
                             finish();
                           },
                           [this](const std::string& error) {
                             if (finished_) return;
                             NxLog::showLog("获取配置失败,使用本地配置！result:" + error);
                             finish();
                           }});
}

void NxToolWechat::onDeadline() {
  if (finished_) return;
  NxLog::showLog("获取配置超时,使用本地配置！");
  // `config` is still the local section here, because the chain replaces it only right before its
  // own finish.
  finish();
}

void NxToolWechat::finish() {
  if (finished_) return;
  // Set before the emit, so a listener that leads back here cannot cause a second server init.
  finished_ = true;
  NxServerInit::emitServerInit();
}

void NxToolWechat::ReportLevel(const std::string& levelStatus, int level) {
  LogLevelReport(levelStatus, level, true);
  NxSdkObject::sendGetRequest(GssUrl(GssLevelQuery(levelStatus, level), client()),
                          ReportLogs("上报关卡成功 result:", "上报关卡失败 result:"));
}

void NxToolWechat::sendEvent(const std::string& key) {
  NxSdkObject::sendGetRequest(GssUrl(GssEventQuery(key), client()),
                          ReportLogs("上报自定义事件成功 result:", "上报自定义事件失败 result:"));
}

void NxToolWechat::vibrate(VibrateType vibrateType) {
  if (vibrateType == VibrateType::Short) {
    rb::hostsdk::VibrateShort();
  } else {
    rb::hostsdk::VibrateLong();
  }
  LogVibrate(vibrateType);
}
