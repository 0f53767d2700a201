// What the shop does differently by mode. DidUdiv's are the primary template: balls
// and skies in two tabs, rows got by coins, video, wheel or chest, and the tips
// screen after a purchase. VozedOvud sells balls only, and only rows of `unlock_type`
// 1, for coins; an owned row shows the select button only when it is not in use; a
// purchase floats "CoinNo" or "BuyYes" up from "Root_GetTips".
#pragma once

#include "services/mode/mode_traits.h"

template <class M>
class UI_Shop_CtrlT;

template <class M>
struct ShopTraits {
  static constexpr const char* kCoinButton = "Btn_addCoin";
  static constexpr const char* kBannerEvent = M::EventNames::updateBanner;
  static void Labels(UI_Shop_CtrlT<M>& shop);
  // The video button, the wheel label, then the tabs (UI_Shop_CtrlT::BindTabs).
  static void Bind(UI_Shop_CtrlT<M>& shop);
  // After the ball table and the shown ball are read: the sky tab's, then the ball tab
  // (Tessel opens its own way).
  static void Open(UI_Shop_CtrlT<M>& shop);
  static void ShowRow(UI_Shop_CtrlT<M>& shop, int row);
  static void PurchaseTips(UI_Shop_CtrlT<M>& shop, bool bought);
};

template <>
struct ShopTraits<VozedOvudMode> {
  using M = VozedOvudMode;
  static constexpr const char* kCoinButton = "Root_Coin/Btn_addCoin";
  static constexpr const char* kBannerEvent = nullptr;
  static void Labels(UI_Shop_CtrlT<M>& shop);
  static void Bind(UI_Shop_CtrlT<M>& shop);
  static void Open(UI_Shop_CtrlT<M>& shop);
  static void ShowRow(UI_Shop_CtrlT<M>& shop, int row);
  static void PurchaseTips(UI_Shop_CtrlT<M>& shop, bool bought);
};
