/*
 * Shows the level's award, lets a video multiply it and pays it out. OnOpen resets the award state
 * and fills the texts; with a multiplier row, MovePointer then restarts itself after each tween
 * and has UpdateCells keep arrowsMultiple in step with the lit cell. Both buttons end in
 * On_Btn_Close, the video one after multiplying getCoinNum. That saves the next level and starts
 * the coin flight, whose end calls FinishFlight to credit getCoinNum. WinTraits fills in the steps
 * that differ by mode.
 */
#include "gameplay/results/ui_game_win_ctrl.h"

#include <string>

#include "base/my_gamemanager.h"
#include "gameplay/results/coin_multiplier.h"
#include "gameplay/results/results_traits.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/button.h"
#include "services/screen_kit/coin_count_up.h"
#include "services/screen_kit/fit_to_width.h"
#include "services/screen_kit/label_images.h"
#include "services/screen_kit/rewarded_video.h"
#include "services/screen_kit/screen_adverts.h"
#include "services/screen_kit/ui_coin_tween_ctrl.h"
#include "sdk/ad/nx_ad_manager.h"
#include "sdk/analytics/nx_game_analytics.h"
#include "sdk/core/nx_constant.h"
#include "services/common/common.h"
#include "services/common/common_tessel.h"
#include "services/common/common_water.h"
#include "services/save/game_local_mgr.h"
#include "services/screens/screen_close.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"
#include "services/save/saturating.h"
#include "base/debugger.h"

namespace {

// Time for one cell: the sweep from the middle to both ends and back is eight steps, so 4 seconds.
constexpr float kPointerStepSeconds = 0.5f;
constexpr int kLevelBadges = 4;
// VozedOvud's video doubles the award.
constexpr int kVideoMultiple = 2;
// The custom (native template) adverts of the result screens.
constexpr int kCustomAdLocations[] = {5, 6};
const rb::Color kCellOn(1, 1, 1);
const rb::Color kCellOff(0.5f, 0.5f, 0.5f);

}  // namespace

template <class M>
void WinTraits<M>::Labels(UI_GameWin_CtrlT<M>& win) {
  SetLabelImages<M>(win, {{"Root_Tips/Image", "GameWin/Root_Tips/Image"},
                          {"Btn_VideoGet/Image", "GameWin/Btn_VideoGet/Image"},
                          {"Btn_Close/Image", "GameWin/Btn_Close/Image"}});
}

template <class M>
void WinTraits<M>::BindAward(UI_GameWin_CtrlT<M>& win) {
  // Found once, from Awake, so that StartAward, FillAward and HideAward can use the references
  // without a check.
  win.Root_LevelTips = &win.View("Root_LevelTips")->transform();
  win.Root_CoinMultiple = &win.View("Root_CoinMultiple")->transform();
  win.arrows = &win.View("Root_CoinMultiple/arrows")->transform();
  win.curballIcon = win.template ViewComponent<rb::Image>("Root_GetTips/Icon");
}

template <class M>
void WinTraits<M>::StartAward(UI_GameWin_CtrlT<M>& win) {
  // HideAward switched the row off at the last choice, and a kept screen would come back without
  // it.
  win.Root_CoinMultiple->gameObject()->SetActive(true);
  // Lights the middle cell before the pointer leaves it. OnOpen has set arrowsIndex to 2, so
  // arrowsMultiple becomes 5 and a video granted before the first step ends pays 5 x 50 = 250.
  win.UpdateCells();
  win.MovePointer();
}

template <class M>
void WinTraits<M>::FillAward(UI_GameWin_CtrlT<M>& win) {
  const auto& saves = M::SaveManager::Instance();
  win.ballConfig = LoadBallTable<M>();
  win.curballIcon->sprite = win.updateSprite(BallIconPath<M>(win.ballConfig, saves.ballIndex()));
  // Display numbers: they count on past the last authored level.
  for (int badge = 0; badge < kLevelBadges; ++badge) {
    // With OutLevel at 7 the four badges read 7, 8, 9 and 10.
    win.template ChildViewComponent<rb::Text>("Root_LevelTips", badge, "num")->text =
        std::to_string(SaturatingAdd(saves.OutLevel(), badge));
  }
}

template <class M>
void WinTraits<M>::HideAward(UI_GameWin_CtrlT<M>& win) {
  win.Root_CoinMultiple->gameObject()->SetActive(false);
}

void WinTraits<VozedOvudMode>::Labels(UI_GameWin_CtrlT<VozedOvudMode>& win) {
  SetLabelImages<VozedOvudMode>(win, {{"Root_Tips/title", "GameWin/Root_Tips/Image"},
                                      {"Btn_VideoGet/Image", "GameWin/Btn_VideoGet/Image"},
                                      {"Btn_Close/Image", "GameWin/Btn_Close/Image"}});
}

void WinTraits<VozedOvudMode>::BindAward(UI_GameWin_CtrlT<VozedOvudMode>& win) {
  FitPanelToWidth(*win.gameObject(), *win.View("Root_Tips"));
}

void WinTraits<VozedOvudMode>::StartAward(UI_GameWin_CtrlT<VozedOvudMode>& win) {
  // A fixed 2 takes the place of the pointer's cell, so On_Btn_VideoGet can multiply the same way
  // in each mode: 50 becomes 100, shown as "x100".
  win.arrowsMultiple = kVideoMultiple;
}

template <class M>
void UI_GameWin_CtrlT<M>::ResetText() {
  WinTraits<M>::Labels(*this);
}

template <class M>
void UI_GameWin_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  CoinNum = this->template ViewComponent<rb::Text>("Root_Coin/CoinNum");
  Text_getCoin = this->template ViewComponent<rb::Text>(WinTraits<M>::kAwardText);
  Btn_VideoGet = this->template ViewComponent<rb::Button>("Btn_VideoGet");
  Btn_Close = this->template ViewComponent<rb::Button>("Btn_Close");
  // Both ends of the coin flight come from the traits because VozedOvud's layout names its nodes
  // differently.
  CoinIcon = &this->View(WinTraits<M>::kFlightFrom)->transform();
  icon = &this->View(WinTraits<M>::kFlightTo)->transform();
  WinTraits<M>::BindAward(*this);
  this->add_button_listener("Btn_VideoGet", [this] { On_Btn_VideoGet(); });
  this->add_button_listener("Btn_Close", [this] { On_Btn_Close(); });
}

template <class M>
void UI_GameWin_CtrlT<M>::OnOpen() {
  // Null in the primary template, so only VozedOvud logs its start.
  if (const char* line = WinTraits<M>::kStartLog) Debugger::Log(line);
  // The last choice hid them (a kept screen comes back as it was left).
  Btn_VideoGet->gameObject()->SetActive(true);
  Btn_Close->gameObject()->SetActive(true);
  // Cleared before StartAward, which must set it; left at 0, a granted video would turn the award
  // into nothing.
  arrowsMultiple = 0;
  isRight = true;
  getCoinNum = kLevelCoins;
  // The middle cell, with isRight set, makes cell 3 the pointer's first goal.
  arrowsIndex = 2;
  WinTraits<M>::StartAward(*this);
  FillScreen();
  if (MyGamemanager::isOpenAd) {
    NxGameAnalytics::GameWin(M::SaveManager::Instance().OutLevel());
    ScreenAdverts<M>::Banner(NxAdLocation::Over);
    // OnHide walks the same list under the same flag, so an advert added to the list is both shown
    // and hidden.
    for (int location : kCustomAdLocations) NxAdManager::showCustomAd(NxAdParame(location, false));
  }
}

template <class M>
void UI_GameWin_CtrlT<M>::OnHide() {
  if (MyGamemanager::isOpenAd) {
    for (int location : kCustomAdLocations) NxAdManager::hideCustomAd(location);
  }
}

// The modes that do not keep it destroy it where Tessel hides it: its adverts go too.
template <class M>
void UI_GameWin_CtrlT<M>::OnDestroy() {
  // A screen hidden first and destroyed later can pass through OnHide twice, so whatever is put
  // there must bear repeating.
  OnHide();
}

template <class M>
void UI_GameWin_CtrlT<M>::UpdateCells() {
  // The pointer is the child after the five cells; stopping at kCells keeps it from being dimmed
  // with them.
  for (int cell = 0; cell < CoinMultiplierRow::kCells; ++cell) {
    const rb::Color color = cell == arrowsIndex ? kCellOn : kCellOff;
    if (auto* image = this->ChildView("Root_CoinMultiple", cell)->template GetComponent<rb::Image>()) image->color = color;
    if (auto* text = this->ChildView("Root_CoinMultiple", cell)->transform().GetChild(0)) {
      if (auto* label = text->gameObject()->template GetComponent<rb::Text>()) label->color = color;
    }
  }
  // The lit cell is the one that pays: cell 3 gives 3, and the text shows 3 x 50 = 150. getCoinNum
  // itself stays 50 until a video is granted.
  arrowsMultiple = CoinMultiplierRow::kMultiples[arrowsIndex];
  Text_getCoin->text = std::to_string(arrowsMultiple * getCoinNum);
}

template <class M>
void UI_GameWin_CtrlT<M>::MovePointer() {
  // From here arrowsIndex names the cell the pointer is heading for, while arrowsMultiple keeps
  // the one it left until the tween completes. A video granted on the way from cell 2 to cell 3
  // still pays x5.
  arrowsIndex = CoinMultiplierRow::Next(arrowsIndex, isRight);
  // Runs until the screen's tweens are killed (a choice) or the screen goes.
  rb::tween::LocalMoveX(*arrows, CoinMultiplierRow::CellX(arrowsIndex), kPointerStepSeconds)
      .SetEase(rb::Ease::Flash)
      .OnComplete([this] {
        // Lights first, then moves on: MovePointer changes arrowsIndex at once, so the other order
        // would light the cell ahead of the pointer.
        UpdateCells();
        MovePointer();
      });
}

template <class M>
void UI_GameWin_CtrlT<M>::FillScreen() {
  WinTraits<M>::FillAward(*this);
  // The total without this level's award, which joins it in FinishFlight.
  CoinNum->text = std::to_string(M::SaveManager::Instance().Coin());
  Text_getCoin->text = WinTraits<M>::AwardText(getCoinNum);
}

template <class M>
void UI_GameWin_CtrlT<M>::On_Btn_VideoGet() {
  GrantByRewardedVideo(*this, [this] {
    // A video that ends after the player already took the base award changes nothing.
    if (!Btn_Close->gameObject()->activeSelf()) return;
    // Happens once for a showing: On_Btn_Close hides Btn_Close, so a second grant stops at the
    // check above. At x3, 50 becomes 150.
    getCoinNum *= arrowsMultiple;
    Text_getCoin->text = WinTraits<M>::AwardText(getCoinNum);
    On_Btn_Close();
  });
}

template <class M>
void UI_GameWin_CtrlT<M>::On_Btn_Close() {
  // Ends the pointer's endless chain of tweens. It has to come before StartCoinFlight, or it would
  // stop the flight's own tweens too.
  rb::tween::KillAll();
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  auto& saves = M::SaveManager::Instance();
  // Only the level number is stored here. The coins wait for FinishFlight, so the total handed to
  // the count-up below is still the one before the award.
  saves.setOutLevel(SaturatingAdd(saves.OutLevel(), 1));
  saves.SaveToLocal();
  // Hiding both buttons keeps a second press from advancing the level again, and the hidden
  // Btn_Close is also what tells a late video that the choice is made.
  Btn_VideoGet->gameObject()->SetActive(false);
  Btn_Close->gameObject()->SetActive(false);
  WinTraits<M>::HideAward(*this);
  StartCoinFlight<M>(
      ScreenPoint(*CoinIcon), ScreenPoint(*icon), [this] { FinishFlight(); },
      [this] { CoinCountUp(*CoinNum, timeNum, getCoinNum, M::SaveManager::Instance().Coin()); });
}

template <class M>
void UI_GameWin_CtrlT<M>::FinishFlight() {
  M::CommonState::Instance().skinTrialNum += 1;
  // Stops what is left of the flight before the final total is written over the counting text.
  rb::tween::KillAll();
  auto& saves = M::SaveManager::Instance();
  // getCoinNum already holds the multiplied award: 120 coins and a x3 video give 120 + 150 = 270.
  saves.setCoin(SaturatingAdd(saves.Coin(), getCoinNum));
  CoinNum->text = std::to_string(saves.Coin());
  saves.SaveToLocal();
  CloseAllScreens<M>();
  M::ScreenManager::Instance()->ShowUIView("UI_Main");
  // OnOpen does not reset this, so it is done here for the next count-up of a kept screen.
  timeNum = 0;
}

// These also bring in the primary WinTraits for DidUdiv and Tessel; VozedOvud uses the
// specialization's functions above.
template class UI_GameWin_CtrlT<DidUdivMode>;
template class UI_GameWin_CtrlT<TesselMode>;
template class UI_GameWin_CtrlT<VozedOvudMode>;

RB_REGISTER_COMPONENT(UI_GameWin_Ctrl);
RB_REGISTER_COMPONENT(UI_GameWin_Ctrl_Tessel);
RB_REGISTER_COMPONENT(UI_GameWin_Ctrl_Water);
