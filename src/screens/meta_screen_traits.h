// What the meta screens (main, shop, skin trial, chests, wheel, coin grant, settings)
// do differently per mode, beside the opening and closing rules of the screen base
// (services/screens/ui_ctrl.h, screen_close.h). Only modes with these screens have a
// specialisation.
#pragma once

#include "sdk/core/nx_constant.h"
#include "services/mode/mode_traits.h"

template <class M>
struct MetaScreenTraits;

template <>
struct MetaScreenTraits<DidUdivMode> {
  // The lines the shop, coin grant and settings log when they open; nullptr: none.
  // (Each mode's main screen logs its own in its OnOpen.)
  static constexpr const char* kShopOpenLog = "UI_Shop_Ctrl_start";
  static constexpr const char* kCoinGrantOpenLog = "UI_AddCoin_Ctrl_Start";
  static constexpr const char* kSettingsOpenLog = "UI_Set_Ctrl_Start_1";
  // The main screen's shop button.
  static constexpr const char* kShopButton = "Btn_skin";
  // Interstitial locations of the screens that request one when they open (shown
  // through ScreenAdverts, behind the mode's switch).
  static constexpr int kShopInterstitial = NxAdLocation::Level;
  static constexpr int kChestInterstitial = NxAdLocation::Skin;
  static constexpr int kWheelInterstitial = 3;
  static constexpr int kCoinGrantInterstitial = 7;
  static constexpr int kSettingsInterstitial = 7;
  // One chest may hold the chest-prize ball while it is locked.
  static constexpr bool kChestsHoldPrizeBall = true;
  // The coin grant's panel grows in when it opens.
  static constexpr bool kCoinGrantGrowsIn = false;
  // Closing the skin trial shows the main screen again (it was hidden for the offer).
  static constexpr bool kTrialReturnsToMain = false;
};

template <>
struct MetaScreenTraits<TesselMode> {
  static constexpr const char* kShopOpenLog = nullptr;
  static constexpr const char* kCoinGrantOpenLog = nullptr;
  static constexpr const char* kSettingsOpenLog = nullptr;
  static constexpr const char* kShopButton = "Btn_shop";
  static constexpr int kShopInterstitial = NxAdLocation::Home;
  static constexpr int kChestInterstitial = NxAdLocation::Home;
  static constexpr int kWheelInterstitial = NxAdLocation::Home;
  static constexpr int kCoinGrantInterstitial = NxAdLocation::Home;
  static constexpr int kSettingsInterstitial = NxAdLocation::Home;
  static constexpr bool kChestsHoldPrizeBall = false;
  static constexpr bool kCoinGrantGrowsIn = true;
  static constexpr bool kTrialReturnsToMain = true;
};

// VozedOvud has no chests, wheel or skin trial.
template <>
struct MetaScreenTraits<VozedOvudMode> {
  static constexpr const char* kShopOpenLog = "UI_Shop_Ctrl_Water_Start";
  static constexpr const char* kCoinGrantOpenLog = "UI_AddCoin_Ctrl_Water_Start";
  static constexpr const char* kSettingsOpenLog = nullptr;
  static constexpr const char* kShopButton = "Btn_skin";
  static constexpr int kShopInterstitial = NxAdLocation::Home;
  static constexpr int kCoinGrantInterstitial = NxAdLocation::Home;
  static constexpr int kSettingsInterstitial = NxAdLocation::Home;
  static constexpr bool kCoinGrantGrowsIn = false;
};
