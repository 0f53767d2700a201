// What the win and lose screens do differently by mode. DidUdiv's are the primary
// templates. VozedOvud's win screen doubles its 50 coins by a video (no multiplier
// row, badges or ball icon) and writes awards as "x50"; both its screens log their
// own start, fit "Root_Tips" to narrow screens and put the title on "Root_Tips/title";
// its revive refills 6 spare balls.
#pragma once

#include <string>

#include "services/mode/mode_traits.h"

template <class M>
class UI_GameWin_CtrlT;
template <class M>
class UI_GameLose_CtrlT;

template <class M>
struct WinTraits {
  static constexpr const char* kStartLog = nullptr;
  static constexpr const char* kAwardText = "Root_GetTips/Text_getCoin";
  static constexpr const char* kFlightFrom = "Root_GetTips/CoinIcon";
  static constexpr const char* kFlightTo = "Root_Coin/icon";
  static std::string AwardText(int coins) { return std::to_string(coins); }
  static void Labels(UI_GameWin_CtrlT<M>& win);
  // The multiplier row with its pointer, the level badges and the ball icon.
  static void BindAward(UI_GameWin_CtrlT<M>& win);
  static void StartAward(UI_GameWin_CtrlT<M>& win);
  static void FillAward(UI_GameWin_CtrlT<M>& win);
  static void HideAward(UI_GameWin_CtrlT<M>& win);
};

template <>
struct WinTraits<VozedOvudMode> {
  static constexpr const char* kStartLog = "UI_GameWin_Ctrl_Water_start";
  static constexpr const char* kAwardText = "Root_Tips/Text_getCoin";
  static constexpr const char* kFlightFrom = "Root_Tips/Icon";
  static constexpr const char* kFlightTo = "Root_Coin";
  static std::string AwardText(int coins) { return "x" + std::to_string(coins); }
  static void Labels(UI_GameWin_CtrlT<VozedOvudMode>& win);
  // A video doubles the award; the panel fits narrow screens.
  static void BindAward(UI_GameWin_CtrlT<VozedOvudMode>& win);
  static void StartAward(UI_GameWin_CtrlT<VozedOvudMode>& win);
  static void FillAward(UI_GameWin_CtrlT<VozedOvudMode>&) {}
  static void HideAward(UI_GameWin_CtrlT<VozedOvudMode>&) {}
};

template <class M>
struct LoseTraits {
  static constexpr const char* kStartLog = "UI_GameLose_Ctrl_Start";
  // Spare balls after a revive; the respawn spends one of them at once.
  static constexpr int kReviveBalls = 5;
  static void Labels(UI_GameLose_CtrlT<M>& lose);
  static void Opened(UI_GameLose_CtrlT<M>&) {}
};

template <>
struct LoseTraits<VozedOvudMode> {
  static constexpr const char* kStartLog = "UI_GameLose_Ctrl_Water_Start";
  // VozedOvud respawns only while 2 or more are left.
  static constexpr int kReviveBalls = 6;
  static void Labels(UI_GameLose_CtrlT<VozedOvudMode>& lose);
  // Shows the level's coins ("x50"), plays "failed", fits the panel.
  static void Opened(UI_GameLose_CtrlT<VozedOvudMode>& lose);
};
