// The publishing SDK's entry point. Its component lives on the scene object "NxUtils"
// (below "NxUtilsPar"), which the launcher activates once per process; creating the
// component starts the SDK (init): the local configuration, the runtime target, the
// ad manager and the platform tool. The tool announces server init once the
// configuration is final; until then every advert request is refused.
//
// Everything but the component's fields is class-level: the configuration getters,
// the SDK log, on-screen messages, the more-games and privacy widgets, and the preview
// views of native adverts on the editor/debug target. Views without a parent go on the
// SDK's own canvas (NxOverlay) instead of the scene's "Canvas".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "sdk/ad/nx_ad_parame.h"
#include "sdk/core/nx_constant.h"
#include "sdk/web/nx_http_request.h"

class NxAdManager;
class NxTool;
class NativeBannerAd;
class NativeIntersititialAd;
class NativeIconAd;

class NxUtils final : public rb::Behaviour {
  RB_COMPONENT(NxUtils)

 public:
  std::string version = "1.0.4";
  // Templates by resource path ("NxSDK/MoreGameWidget"); empty: none.
  std::string moreGamesWidgetPrefabs;
  std::string privacyWidgetPrefabs;
  std::string nativeBannerAdPrefabs;
  std::string nativeIntersitialAdPrefabs;
  std::string nativeIconAdPrefabs;
  // The platform section of the local file, as handed to the tool.
  nlohmann::json configJsonData;
  rb::Ref<rb::GameObject> _nativeBannerAd, _nativeIntersitialAd, _nativeIconAd;

  static rb::Ref<NxUtils> instance;
  static std::unique_ptr<NxAdManager> adManager;
  static std::unique_ptr<NxTool> nxTool;
  // Launch time, ms since 1970-01-01 UTC.
  static std::int64_t luanch_time;
  // Server init has happened; never goes back.
  static bool commonIsInit;
  static bool show_log_to_console;
  static std::vector<std::function<void()>> serverInitEvents;
  static rb::Ref<rb::GameObject> _moreGamesWidget, _privacyWidget;

  void Fields(rb::FieldVisitor& v) override;

  // Start-up; runs when the component is created. A second instance only refreshes
  // the launch time.
  void init();
  // The section of "NxConfig/configs" for this target ("wechat" or "test"). Throws
  // std::runtime_error naming the file when it is missing, broken or lacks the section.
  static nlohmann::json loadConfig();

  // Runs the callback at server init, or at once when it has happened.
  static void registerServerInitEvent(std::function<void()> callback);
  // Called by the tool once its configuration is final.
  static void emitServerInit();
  static bool checkCommonIsInit();

  // Configuration values by key with the caller's default (logged when the SDK has no
  // tool yet or the key has no value). A value of the wrong form throws
  // NxConfigFormatError.
  static std::string getConfigStrValue(const std::string& key, const std::string& defaultValue);
  static std::int32_t getConfigIntValue(const std::string& key, std::int32_t defaultValue);
  static float getConfigFloatValue(const std::string& key, float defaultValue);
  static bool getConfigBooleanValue(const std::string& key, bool defaultValue);
  // The value as JSON; null when there is none.
  static nlohmann::json getConfigJsonArryValue(const std::string& key);

  // "[NxCommon]:" + message, on the editor, with isDirectOpenAdShowLog, before server
  // init, or with "show_log_to_console"; dropped otherwise.
  static void showLog(std::string_view message);
  // A black bar with the text in the middle of the screen, for 3 seconds.
  static void showMsg(const std::string& text);

  static bool isShowMoreGamesWidget();
  static void showMoreGamesWidget(std::optional<NxAdParame> adParame);
  static void hideMoreGamesWidget();
  static bool isShowPrivacyWidget();
  static void showPrivacyWidget(std::optional<NxAdParame> adParame);
  static void hidePrivacyWidget();
  // Puts a UI node into adParame.parent (the SDK's canvas when none, stored back) at
  // the given edge margins and scale; pivots at the centres.
  static void setNodeTransform(rb::GameObject* node, NxAdParame& adParame);

  // Preview views of the editor/debug target; nullptr without an instance or template.
  static NativeBannerAd* createNativeBanner();
  static NativeIntersititialAd* createNativeIntersitial();
  static NativeIconAd* createNativeIcon(NxAdParame adParame);
  static void destroyBanner();
  static void destroyNativeIcon();

  // The Android bridge's rewarded-video result (message "rewardVideoAdCallBack").
  static void rewardVideoAdCallBack(const std::string& result);
  static void vibrate(VibrateType vibrateType);
  static void exitGame();
  // Runs the GET request as a routine of the live instance.
  static void sendGetRequest(const std::string& url, HttpRequestCallBack callBack);
  // Now, ms since 1970-01-01 00:00 UTC (the game's clock: pinned in replays and tests).
  static std::int64_t ConvertDateTimeToLong();

  // Host-platform hooks of the host agent; nothing happens in them.
  static void showZezBannerAd(int) {}
  static void showZezIntersititialAd(int) {}
  static void hideZezBannerAd() {}
  static void showZezCustomAd(const std::string&) {}
  static void hideZezCustomAd(int) {}

  // Tests: back to the state before the first start (the live object is destroyed).
  static void ResetForTests();

 protected:
  void Awake() override;

 private:
  // The tool's value for the key, or nullptr (logged).
  static const nlohmann::json* Lookup(const std::string& key);
  // A fresh copy of a template under `parent`, replacing `slot`'s view; nullptr
  // without the template.
  rb::GameObject* ReplaceView(rb::Ref<rb::GameObject>& slot, const std::string& templatePath, rb::GameObject* parent);
};
