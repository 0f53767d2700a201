/*
 * Runs a prize wheel whose result is settled before it turns. Opening loads the wheel, ball and
 * sky tables, works out which prizes are still to be won and whether the next spin costs a video.
 * A press on start leads, directly or through a rewarded video, to the choice of a segment, a
 * timed rotation and then the payout. A ball or sky is marked owned at once; coins are credited
 * through a flight that may outlast the screen. The buttons stay hidden while the wheel turns or
 * coins fly.
 */
#include "screens/turntable/ui_turntable_ctrl.h"

#include <stdexcept>
#include <string>

#include "base/my_gamemanager.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/button.h"
#include "services/screen_kit/coin_count_up.h"
#include "services/screen_kit/label_images.h"
#include "services/screen_kit/rewarded_video.h"
#include "services/screen_kit/screen_adverts.h"
#include "services/screen_kit/ui_coin_tween_ctrl.h"
#include "screens/meta_screen_traits.h"
#include "screens/turntable/wheel_rules.h"
#include "sdk/core/nx_constant.h"
#include "services/common/common.h"
#include "services/common/common_tessel.h"
#include "services/common/common_utilities.h"
#include "services/event/event_mgr.h"
#include "services/event/event_names.h"
#include "services/save/game_local_mgr.h"
#include "services/save/lock_flags.h"
#include "services/screens/screen_close.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"
#include "services/save/saturating.h"

namespace {

constexpr float kSpinSeconds = 5;
// The item sectors of the wheel table and the rows it hands out.
constexpr int kBallAward = 1;
constexpr int kSkyAward = 2;
// Compared with a ball or sky row's unlock_type, while the two values above are compared with a
// wheel row's awardType; the shared 2 is two separate codes.
constexpr int kWonOnTheWheel = 2;  // unlock_type

template <class M, class Row>
ConfigRows<Row> LoadTable() {
  return M::Config::template GetConfigDatas<Row>();
}

// The last row that `matches`, or kNoSegment.
template <class Row, class Pred>
int LastRow(const ConfigRows<Row>& rows, Pred matches) {
  // Scans from the end, so with matches at rows 1 and 4 the answer is 4. An empty table skips the
  // loop and gives kNoSegment.
  for (int row = static_cast<int>(rows.size()) - 1; row >= 0; --row) {
    if (matches(*rows[row])) return row;
  }
  return kNoSegment;
}

// `row` not owned yet in the lock string (no such row: nothing to win).
bool StillLocked(const std::optional<std::string>& lockArr, size_t rows, int row) {
  // The kNoSegment test must come first: it keeps a missing row from being used as an index.
  return row != kNoSegment && !ReadLockFlags(lockArr, rows)[row];
}

// The lock string with `row` owned and every other row as it was.
std::string WithOwned(const std::optional<std::string>& lockArr, size_t rows, int row) {
  std::vector<bool> flags = ReadLockFlags(lockArr, rows);
  // The index is unchecked, so `row` must be a real row of the table, not kNoSegment.
  flags[row] = true;
  return WriteLockFlags(flags);
}

}  // namespace

template <class M>
void UI_Turntable_CtrlT<M>::ResetText() {
  SetLabelImages<M>(*this, {{"Title", "Turntable/Title"},
                            {"Btn_start/Tips", "Turntable/Btn_start/Tips"},
                            {"Btn_close/Image", "Turntable/Btn_close/Image"}});
}

template <class M>
void UI_Turntable_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  CoinNum = this->template ViewComponent<rb::Text>("Root_Coin/CoinNum");
  Btn_start = this->template ViewComponent<rb::Button>("Btn_start");
  Btn_close = this->template ViewComponent<rb::Button>("Btn_close");
  Root_Turntable = &this->View("Root_Turntable")->transform();
  icon = &this->View("Root_Coin/icon")->transform();
  this->add_button_listener("Btn_start", [this] { On_Btn_start(); });
  this->add_button_listener("Btn_close", [this] { On_Btn_close(); });
}

template <class M>
void UI_Turntable_CtrlT<M>::OnOpen() {
  const auto& saves = M::SaveManager::Instance();
  NoVideoNum = saves.NoVideoNum();
  OutTurntableNum = saves.OutTurntableNum();
  awardConfig = LoadTable<M, typename M::WheelRow>();
  _roulerreRewardCount = static_cast<int>(awardConfig.size());
  _rewardAngle = SegmentAngle(_roulerreRewardCount);
  ballConfig = LoadBallTable<M>();
  skyConfig = LoadTable<M, typename M::SkyRow>();
  signData = LastFreeSpinDay(saves.TurntableDay());
  today = LocalNow();
  // A free spin already taken today makes the next one cost a video.
  isVideo = CommonUtilities::IsOneDay(signData, today);
  LabelSegments();
  ShowVideoMark();
  LookUpPrizes();
  CoinNum->text = std::to_string(saves.Coin());
  ShowAdverts();
}

template <class M>
void UI_Turntable_CtrlT<M>::LabelSegments() {
  // The wheel object needs one child per table row, in table order, each with a "num" text. Ball
  // and sky segments get their awardNum too, so 50 reads "+50".
  for (int segment = 0; segment < _roulerreRewardCount; ++segment) {
    this->template ChildViewComponent<rb::Text>("Root_Turntable", segment, "num")->text =
        "+" + std::to_string(awardConfig[segment]->awardNum);
  }
}

template <class M>
void UI_Turntable_CtrlT<M>::ShowVideoMark() {
  this->View("Btn_start/Video")->SetActive(isVideo);
}

template <class M>
void UI_Turntable_CtrlT<M>::LookUpPrizes() {
  const auto& saves = M::SaveManager::Instance();
  // Two kinds of index are kept: _ballIndex and _skyIndex are segments of the wheel,
  // _ballLocaIndex and _skyLocaIndex are rows of the ball and sky tables. The first pair is
  // matched against the spin's result, the second says which lock flag to set.
  _ballIndex = LastRow(awardConfig, [](const auto& row) { return row.awardType == kBallAward; });
  _skyIndex = LastRow(awardConfig, [](const auto& row) { return row.awardType == kSkyAward; });
  _ballLocaIndex = LastRow(ballConfig, [](const auto& row) { return row.unlock_type == kWonOnTheWheel; });
  _skyLocaIndex = LastRow(skyConfig, [](const auto& row) { return row.unlock_type == kWonOnTheWheel; });
  isGetBall = StillLocked(saves.ballLockArr(), ballConfig.size(), _ballLocaIndex);
  isGetSky = StillLocked(saves.skyBoxLockArr(), skyConfig.size(), _skyLocaIndex);
}

template <class M>
void UI_Turntable_CtrlT<M>::ShowAdverts() {
  if (!MyGamemanager::isOpenAd) return;
  ScreenAdverts<M>::Interstitial("isInterstitial_Turntable", MetaScreenTraits<M>::kWheelInterstitial);
  ScreenAdverts<M>::Banner(NxAdLocation::Level);
}

template <class M>
void UI_Turntable_CtrlT<M>::ShowButtons(bool on) {
  Btn_start->gameObject()->SetActive(on);
  Btn_close->gameObject()->SetActive(on);
}

template <class M>
void UI_Turntable_CtrlT<M>::On_Btn_start() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  if (isVideo) {
    // No daily limit on video spins.
    GrantByRewardedVideo(*this, [this] { Spin(); });
    return;
  }
  // Set at the press, but the video mark on the button is refreshed only at the payout, once the
  // wheel has stopped.
  isVideo = true;
  // Counts free spins only. With 3 free spins out of 7, a free spin makes it 4 of 8, a video spin
  // 3 of 8.
  NoVideoNum = SaturatingAdd(NoVideoNum, 1);
  auto& saves = M::SaveManager::Instance();
  saves.setTurntableDay(FormatDateTime(LocalNow()));
  saves.setNoVideoNum(NoVideoNum);
  Spin();
}

template <class M>
void UI_Turntable_CtrlT<M>::Spin() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::turntable, false);
  OutTurntableNum = SaturatingAdd(OutTurntableNum, 1);
  M::SaveManager::Instance().setOutTurntableNum(OutTurntableNum);
  // Both counters already include this spin when the segment is chosen.
  const int segment = ChooseSegment({_roulerreRewardCount, _ballIndex, _skyIndex, isGetBall, isGetSky}, NoVideoNum,
                                    OutTurntableNum);
  // With both buttons off, no second spin can start and the screen cannot be closed by its button
  // during the turn.
  ShowButtons(false);
  // Through the full angle: the shortest way would not turn at all.
  rb::tween::LocalRotate(*Root_Turntable, rb::Vec3(0, 0, StopAngle(segment, _rewardAngle)), kSpinSeconds,
                         rb::RotateMode::FullAngle)
      .SetEase(rb::Ease::InOutCirc)
      .OnComplete([this, segment] {
        // Must precede the payout: a coin prize hides the buttons again for its flight, and the
        // reverse order would show them too early.
        ShowButtons(true);
        PaySegment(segment);
      });
}

template <class M>
void UI_Turntable_CtrlT<M>::PaySegment(int segment) {
  M::SoundManager::Instance()->play_sound(M::SoundNames::getSmallAward, false);
  auto& saves = M::SaveManager::Instance();
  if (segment == _ballIndex) {
    // Owned, not selected.
    saves.setBallLockArr(WithOwned(saves.ballLockArr(), ballConfig.size(), _ballLocaIndex));
    M::CommonState::Instance().isNewProperty = true;
  } else if (segment == _skyIndex) {
    saves.setSkyBoxLockArr(WithOwned(saves.skyBoxLockArr(), skyConfig.size(), _skyLocaIndex));
    M::CommonState::Instance().isNewProperty = true;
  } else {
    FlyCoins(segment);
  }
  // Also stores the spin day and counters set since the press.
  saves.SaveToLocal();
  ShowVideoMark();
  // Looks up ownership again, so that a ball or sky just won no longer counts as locked at the
  // next spin.
  LookUpPrizes();
}

template <class M>
void UI_Turntable_CtrlT<M>::FlyCoins(int segment) {
  ShowButtons(false);
  rewardIndex = segment;
  // Copied out now, so the credit needs nothing from the screen if it is gone by then.
  const int amount = awardConfig[segment]->awardNum;
  rb::Ref<UI_Turntable_CtrlT> screen(this);
  // From where the segment sits on the unturned wheel.
  StartCoinFlight<M>(
      ScreenPoint(this->ChildView("Root_Turntable", segment)->transform()), ScreenPoint(*icon),
      [screen, amount] { CreditCoins(screen, amount); },
      [screen, amount] {
        if (screen) CoinCountUp(*screen->CoinNum, screen->timeNum, amount, M::SaveManager::Instance().Coin());
      });
}

template <class M>
void UI_Turntable_CtrlT<M>::CreditCoins(const rb::Ref<UI_Turntable_CtrlT>& screen, int amount) {
  // Stops every running tween, not just this screen's, before the label is set, so a count-up
  // still under way cannot write over the final total.
  rb::tween::KillAll();
  auto& saves = M::SaveManager::Instance();
  saves.setCoin(SaturatingAdd(saves.Coin(), amount));
  // Stored now, not with whatever saves next: quitting on the wheel keeps the coins.
  saves.SaveToLocal();
  // The coins are already saved here; a closed screen only misses the label and button updates.
  if (!screen) return;
  screen->CoinNum->text = std::to_string(saves.Coin());
  screen->ShowButtons(true);
  screen->timeNum = 0;
  screen->rewardIndex = kNoReward;
}

template <class M>
void UI_Turntable_CtrlT<M>::On_Btn_close() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  CloseScreen(*this);
  // Sent once on leaving, whatever was won, so listeners can read the new balance and ownership.
  EventMgr::Instance()->Emit(M::EventNames::updateProperty);
}

// The member bodies live in this source file, so each mode needs its instantiation here to link.
template class UI_Turntable_CtrlT<DidUdivMode>;
template class UI_Turntable_CtrlT<TesselMode>;

RB_REGISTER_COMPONENT(UI_Turntable_Ctrl);
RB_REGISTER_COMPONENT(UI_Turntable_Ctrl_Tessel);
