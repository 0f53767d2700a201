// What the in-game HUD and the pause screen do differently by mode. DidUdiv's are the
// primary template; VozedOvud has no progress bar, its own level label and start log,
// its level root behind the skip button, and a pause screen of sound switches.
#pragma once

#include "sdk/core/nx_constant.h"
#include "services/mode/mode_traits.h"

template <class M>
struct HudTraits {
  static constexpr const char* kLevelLabel = "Root_CurLevel";
  static constexpr const char* kStartLog = "UI_Game_Ctrl_start";
  // The event that feeds the progress bar; nullptr: the HUD has no bar.
  static constexpr const char* kProgressEvent = M::EventNames::updateGameProgress;
  // The skip button: the ball jumps onto the finish.
  static void SkipLevel() { M::LevelRoot::SkipLevel(); }
};

template <>
struct HudTraits<VozedOvudMode> {
  static constexpr const char* kLevelLabel = "Root_CurLevel/Text_LevelTips";
  static constexpr const char* kStartLog = "UI_Game_Ctrl_water_start";
  static constexpr const char* kProgressEvent = nullptr;
  // GameRootCtrl_Water::SkipLevel(), in a file of its own (skip_level_water.cpp).
  static void SkipLevel();
};

template <class M>
class UI_Pause_CtrlT;

// The pause screen's content: DidUdiv shows the ball in use and a continue button.
template <class M>
struct PauseTraits {
  static constexpr const char* kContinueButton = "Bg/Btn_continueGame";
  static constexpr int kInterstitialLocation = NxAdLocation::Pause;
  static constexpr bool kShiftsOnOppo = true;
  static void Labels(UI_Pause_CtrlT<M>& pause);
  static void Bind(UI_Pause_CtrlT<M>& pause);
  static void Show(UI_Pause_CtrlT<M>& pause);
};

// VozedOvud's pause holds the settings screen's three switches; continue is "Bg/Btn_close";
// its interstitial goes at Home.
template <>
struct PauseTraits<VozedOvudMode> {
  static constexpr const char* kContinueButton = "Bg/Btn_close";
  static constexpr int kInterstitialLocation = NxAdLocation::Home;
  static constexpr bool kShiftsOnOppo = false;
  static void Labels(UI_Pause_CtrlT<VozedOvudMode>& pause);
  static void Bind(UI_Pause_CtrlT<VozedOvudMode>& pause);
  static void Show(UI_Pause_CtrlT<VozedOvudMode>& pause);
};
