// What the main screen does differently by mode. DidUdiv's are the primary template.
// VozedOvud has no keys and no wheel (its wheel button stays hidden and it offers no
// skin trial: it has neither screen), five level tiles, the coin button in
// "Root_Coin", a ring spin without the shop pulse, no "updateBanner"; a tap starts a
// level. What each mode's screen does when it opens is its class's OnOpen.
#pragma once

#include "services/mode/mode_traits.h"

template <class M>
class UI_Main_CtrlT;

template <class M>
struct MainTraits {
  static constexpr const char* kCoinButton = "Btn_addCoin";
  static constexpr int kLevelTiles = 4;
  static constexpr bool kPulsesShop = true;
  static constexpr bool kOffersTrial = true;
  // The event that re-shows the banner; nullptr: none.
  static constexpr const char* kBannerEvent = M::EventNames::updateBanner;
  // Logged when a level starts; nullptr: nothing.
  static constexpr const char* kStartLine = nullptr;
  static void Labels(UI_Main_CtrlT<M>& main);
  static void BindKeysAndWheel(UI_Main_CtrlT<M>& main);
  static void ShowKeysAndWheel(UI_Main_CtrlT<M>& main);
  static bool PlayerStartsLevel(const UI_Main_CtrlT<M>& main);
};

template <>
struct MainTraits<VozedOvudMode> {
  using M = VozedOvudMode;
  static constexpr const char* kCoinButton = "Root_Coin/Btn_addCoin";
  static constexpr int kLevelTiles = 5;
  static constexpr bool kPulsesShop = false;
  static constexpr bool kOffersTrial = false;
  static constexpr const char* kBannerEvent = nullptr;
  static constexpr const char* kStartLine = "开始游戏----Water";
  static void Labels(UI_Main_CtrlT<M>& main);
  static void BindKeysAndWheel(UI_Main_CtrlT<M>& main);
  static void ShowKeysAndWheel(UI_Main_CtrlT<M>&) {}
  static bool PlayerStartsLevel(const UI_Main_CtrlT<M>& main);
};
