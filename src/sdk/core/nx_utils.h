// The publishing SDK's entry point. Its component lives on the scene object "NxUtils"
// (below "NxUtilsPar"), which the launcher activates once per process; creating the
// component starts the SDK (init): the local configuration, the runtime target, the
// ad manager and the platform tool. The tool announces server init once the
// configuration is final; until then every advert request is refused.
//
// NxUtils is the game's one name for the SDK; the parts it is made of are small
// pieces that the SDK's own agents and tools include instead: the log (NxLog), the
// configuration getters (NxConfig), the server-init signal (NxServerInit), the clock
// (NxClock), the live object's fields (NxSdkObject), the advert previews
// (NativePreviews). Its own are the start-up, on-screen messages and the more-games
// and privacy widgets. Views without a parent go on the SDK's own canvas (NxOverlay)
// instead of the scene's "Canvas".
#pragma once

#include <optional>
#include <string>

#include "platform/core/object.h"
#include "platform/scene/game_object.h"
#include "sdk/ad/native_previews.h"
#include "sdk/ad/nx_ad_manager.h"
#include "sdk/ad/nx_ad_parame.h"
#include "sdk/core/nx_clock.h"
#include "sdk/core/nx_config.h"
#include "sdk/core/nx_constant.h"
#include "sdk/core/nx_host_hooks.h"
#include "sdk/core/nx_log.h"
#include "sdk/core/nx_sdk_object.h"
#include "sdk/core/nx_sdk_state.h"
#include "sdk/core/nx_server_init.h"

class NxUtils final : public NxSdkObject,
                      public NxSdkState,
                      public NxLog,
                      public NxServerInit,
                      public NxConfig,
                      public NxClock,
                      public NxAdManagerHolder,
                      public NativePreviews,
                      public NxHostHooks {
  RB_COMPONENT(NxUtils)

 public:
  static rb::Ref<rb::GameObject> _moreGamesWidget, _privacyWidget;

  void Fields(rb::FieldVisitor& v) override;

  // Start-up; runs when the component is created. A second instance only refreshes
  // the launch time.
  void init();
  // The section of "NxConfig/configs" for this target ("wechat" or "test"). Throws
  // std::runtime_error naming the file when it is missing, broken or lacks the section.
  static nlohmann::json loadConfig();

  // A black bar with the text in the middle of the screen, for 3 seconds.
  static void showMsg(const std::string& text);

  static bool isShowMoreGamesWidget();
  static void showMoreGamesWidget(std::optional<NxAdParame> adParame);
  static void hideMoreGamesWidget();
  static bool isShowPrivacyWidget();
  static void showPrivacyWidget(std::optional<NxAdParame> adParame);
  static void hidePrivacyWidget();

  // The Android bridge's rewarded-video result (message "rewardVideoAdCallBack").
  static void rewardVideoAdCallBack(const std::string& result);
  static void vibrate(VibrateType vibrateType);
  static void exitGame();

  // Tests: back to the state before the first start (the live object is destroyed).
  static void ResetForTests();

 protected:
  void Awake() override;
};
