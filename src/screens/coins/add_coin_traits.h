// What the coin grant does differently by mode. DidUdiv's are the primary template.
// VozedOvud shows the amount as "x500" at "Bg/GetCoinText", flies the coins to
// "Root_Coin" itself, fits "Bg" to narrow screens, places its adverts without the
// "oppo" shift and sends no "updateBanner" when it goes.
#pragma once

#include <string>

#include "services/event/event_mgr.h"
#include "services/mode/mode_traits.h"
#include "services/screen_kit/fit_to_width.h"
#include "services/screen_kit/label_images.h"

template <class M>
struct AddCoinTraits {
  static constexpr const char* kAmountText = "Bg/GetIcon/getNum";
  static constexpr const char* kFlightTo = "Root_Coin/icon";
  static constexpr bool kShiftsOnOppo = true;
  static std::string AmountText(int coins) { return std::to_string(coins); }
  static void Labels(UI_ctrlT<M>& screen) {
    SetLabelImages<M>(screen, {{"Bg/Image", "AddCoin/Image"}, {"Bg/Btn_videoGet/Tips", "AddCoin/Btn_videoGet/Tips"}});
  }
  static void Created(UI_ctrlT<M>&) {}
  // The screen beneath shows its banner again.
  static void Closed() { EventMgr::Instance()->Emit(M::EventNames::updateBanner); }
};

template <>
struct AddCoinTraits<VozedOvudMode> {
  using M = VozedOvudMode;
  static constexpr const char* kAmountText = "Bg/GetCoinText";
  static constexpr const char* kFlightTo = "Root_Coin";
  static constexpr bool kShiftsOnOppo = false;
  static std::string AmountText(int coins) { return "x" + std::to_string(coins); }
  static void Labels(UI_ctrlT<M>& screen) {
    SetLabelImages<M>(screen, {{"Bg/title", "AddCoin/Image"}, {"Bg/Btn_videoGet/Tips", "AddCoin/Btn_videoGet/Tips"}});
  }
  static void Created(UI_ctrlT<M>& screen) { FitPanelToWidth(*screen.gameObject(), *screen.View("Bg")); }
  static void Closed() {}
};
