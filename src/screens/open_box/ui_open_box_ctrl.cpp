/*
 * Runs a visit to the key chests, from the roll of their contents to the payout. While a batch is
 * open, a pulse wanders over the closed chests; each accepted press spends a key, books the reward
 * and starts a shake followed by a reveal. The last reveal of a batch starts the coin count-up,
 * and Update notices its end and has the coins credited and saved. The player may then get keys
 * for another batch through a video, or leave. Coins won stay in outCoin until that credit, so
 * whatever ends the screen must settle them first.
 */
#include "screens/open_box/ui_open_box_ctrl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/my_gamemanager.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/button.h"
#include "services/screen_kit/coin_count_up.h"
#include "services/screen_kit/label_images.h"
#include "services/screen_kit/rewarded_video.h"
#include "services/screen_kit/screen_adverts.h"
#include "screens/meta_screen_traits.h"
#include "sdk/core/nx_constant.h"
#include "services/common/common.h"
#include "services/common/common_tessel.h"
#include "services/save/game_local_mgr.h"
#include "services/save/lock_flags.h"
#include "services/screens/screen_close.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"
#include "base/debugger.h"
#include "services/save/saturating.h"

namespace {

// Growing and shrinking each take this long, so the pulse stays 0.4 seconds on a chest.
constexpr float kPulseSeconds = 0.2f;
constexpr float kShakeSeconds = 0.5f;
const rb::Vec3 kShakeStrength(10, 10, 0);
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 180;
constexpr float kRevealSeconds = 0.5f;
// A UI slot is flat: z stays 0 as the chest screen's tween has it.
const rb::Vec3 kSlotShown(1, 1, 0);
const rb::Color kBigAmountColor(1, 0, 0, 1);
const rb::Color kAmountColor(1, 1, 1, 1);
// A re-shown chest fades back in over this long.
constexpr float kCloseFadeSeconds = 0.01f;
// The coin counter's scale between count-up steps.
const rb::Vec3 kCounterRest(1, 1, 0);

}  // namespace

template <class M>
void UI_OpenBox_CtrlT<M>::ResetText() {
  SetLabelImages<M>(*this, {{"TipsRoot/tips", "OpenBox/TipsRoot/tips"},
                            {"BoxBg/Root_title/bigAwardTips", "OpenBox/bigAwardTips"},
                            {"Btn_VideoGet/videoTips", "OpenBox/Btn_VideoGet"},
                            {"Btn_close/Image", "OpenBox/Btn_close/Image"}});
}

template <class M>
void UI_OpenBox_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  CoinNum = this->template ViewComponent<rb::Text>("Root_Coin/CoinNum");
  iconBall = this->template ViewComponent<rb::Image>("BoxBg/Root_title/bigAwardIcon");
  Root_box = &this->View("BoxBg/Root_box")->transform();
  Root_award = &this->View("BoxBg/Root_award")->transform();
  Root_Key = &this->View("BoxBg/Root_Key")->transform();
  Btn_VideoGet = this->template ViewComponent<rb::Button>("Btn_VideoGet");
  Btn_close = this->template ViewComponent<rb::Button>("Btn_close");
  this->add_button_listener("Btn_VideoGet", [this] { On_Btn_VideoGet(); });
  this->add_button_listener("Btn_close", [this] { On_Btn_close(); });
  // Only the first nine children are chests.
  for (int chest = 0; chest < std::min(Root_box->childCount(), kChests); ++chest) {
    if (auto* button = Chest(chest).gameObject()->template GetComponent<rb::Button>()) {
      // The index is captured by value, so each button keeps its own chest number after the loop
      // has moved on.
      button->onClick.AddListener([this, chest] { OpenBox(chest); });
    }
  }
}

template <class M>
void UI_OpenBox_CtrlT<M>::OnOpen() {
  const auto& saves = M::SaveManager::Instance();
  // With the chest lines below, what a visit paid can be read back from a log.
  Debugger::Log("UI_OpenBox_Ctrl_Start: coins " + std::to_string(saves.Coin()) + ", keys " +
                std::to_string(saves.Key()));
  // A kept screen comes back as the last visit left it.
  if (kKeepsScreens<M>) ResetVisit();
  // Both buttons stay hidden until a batch has been played out, so the player cannot leave with
  // chests half revealed.
  ShowChoice(false, false);
  // The roll comes before the pulse and needs the counters and open flags already cleared by
  // ResetVisit on a kept screen.
  RollRewards();
  updateMultiple();
  Refresh();
  if (MyGamemanager::isOpenAd) {
    ScreenAdverts<M>::Banner(NxAdLocation::Game);
    ScreenAdverts<M>::Interstitial("isInterstitial_Box", MetaScreenTraits<M>::kChestInterstitial);
  }
}

template <class M>
void UI_OpenBox_CtrlT<M>::ResetVisit() {
  // The last visit's pulse would go on beside the new one.
  pulse_.Kill();
  // All counters go back to zero together: a leftover openNum would refuse presses, and a leftover
  // outCoin would be paid again.
  outCoin = openNum = outOpenNum = revealing_ = 0;
  countingUp_ = false;
  timeNum = 0;
  boxArr.fill(false);
  const std::string closed = this->updateSprite(std::string(M::kImageFolder) + "UI_OpenBox/BoxClose");
  for (int chest = 0; chest < kChests; ++chest) {
    this->template ChildViewComponent<rb::Button>(kChestRow, chest)->interactable = true;
    // The killed pulse may have left a chest at any size between its two scales.
    Chest(chest).setLocalScale(minScale);
    auto* image = this->template ChildViewComponent<rb::Image>(kChestRow, chest);
    image->sprite = closed;
    rb::tween::ToAlpha([image] { return image->color; }, [image](rb::Color c) { image->color = c; }, 1,
                       kCloseFadeSeconds)
        .SetTarget(*image);
    // Slots shrink to nothing so that the next reveal can grow them again, and amounts turned red
    // by the last visit become white.
    Slot(chest).setLocalScale(rb::Vec3(0));
    this->template ChildViewComponent<rb::Text>(kSlotRow, chest, "Coin/num")->color = kAmountColor;
  }
}

template <class M>
void UI_OpenBox_CtrlT<M>::Update() {
  // The shared count-up reports no end: it is over once its progress is full and the
  // counter has shrunk back from its last step (resetting timeNum earlier would make
  // that step count up again).
  if (countingUp_ && timeNum >= 1 && CoinNum->transform().localScale() == kCounterRest) FinishGoldTween();
}

template <class M>
void UI_OpenBox_CtrlT<M>::RollRewards() {
  ballConfig = LoadBallTable<M>();
  // Starts as true so that a mode without a prize ball, or a table without a chest ball, falls
  // through to a roll of coins only.
  bool prizeOwned = true;
  if (!MetaScreenTraits<M>::kChestsHoldPrizeBall) {
    // The mode's chests only ever hold coins.
  } else if (auto row = ChestPrizeRow(ballConfig)) {
    configIndex = static_cast<int>(*row);
    prizeOwned = ReadLockFlags(M::SaveManager::Instance().ballLockArr(), ballConfig.size())[*row];
  } else {
    Debugger::LogWarning("UI_OpenBox: the balls table has no chest ball (unlock_type 3); every chest holds coins");
  }
  const ChestRewards rewards = RollChests(!prizeOwned);
  awardballIndex = rewards.prizeChest;
  awardArr = rewards.coins;
  // Each slot has both a ball icon and a coin part, and the one that does not apply is hidden.
  // Without a prize chest awardballIndex is -999, which matches no chest, so every slot shows
  // coins.
  for (int chest = 0; chest < kChests; ++chest) {
    if (chest == awardballIndex) {
      this->ChildView(kSlotRow, chest, "Coin")->SetActive(false);
      continue;
    }
    this->ChildView(kSlotRow, chest, "Icon")->SetActive(false);
    this->template ChildViewComponent<rb::Text>(kSlotRow, chest, "Coin/num")->text = std::to_string(awardArr[chest]);
  }
}

template <class M>
void UI_OpenBox_CtrlT<M>::Refresh() {
  const auto& saves = M::SaveManager::Instance();
  CoinNum->text = std::to_string(saves.Coin());
  const std::string on = this->updateSprite(std::string(M::kImageFolder) + "Public/KeyOn");
  const std::string off = this->updateSprite(std::string(M::kImageFolder) + "Public/KeyOff");
  // Icons light from the left: 2 keys light icons 0 and 1, and more keys than icons light them
  // all.
  for (int i = 0; i < kKeyIcons; ++i) {
    this->template ChildViewComponent<rb::Image>("BoxBg/Root_Key", i)->sprite = i < saves.Key() ? on : off;
  }
}

template <class M>
void UI_OpenBox_CtrlT<M>::updateMultiple() {
  // This is where the pulse ends: once the batch is full, the next call returns without starting a
  // tween. Until then it moves to the next closed chest, wrapping from 8 to 0; with chests 3 and 4
  // open, index 3 moves on to 5.
  if (openNum >= kChestsPerBatch) return;
  // At most six of the nine chests are ever open, so a closed one is always found.
  while (boxArr[boxIndex]) boxIndex = (boxIndex + 1) % kChests;
  itemBox = &Chest(boxIndex);
  // Growing and shrinking are chained through OnComplete, and the second half calls this method
  // again for the next chest. pulse_ is reassigned at each half so that Kill reaches whichever
  // tween is running.
  pulse_ = rb::tween::Scale(*itemBox, maxScale, kPulseSeconds).SetEase(rb::Ease::Flash).OnComplete([this] {
    pulse_ = rb::tween::Scale(*itemBox, minScale, kPulseSeconds).SetEase(rb::Ease::Flash).OnComplete([this] {
      boxIndex = (boxIndex + 1) % kChests;
      updateMultiple();
    });
  });
}

template <class M>
void UI_OpenBox_CtrlT<M>::OpenBox(int chest) {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  // A press on an open chest, or one after the batch is full, only makes the click sound.
  if (openNum >= kChestsPerBatch || boxArr[chest]) return;
  auto& saves = M::SaveManager::Instance();
  saves.setKey(saves.Key() - 1);
  boxArr[chest] = true;
  // The prize chest holds 0, so it adds nothing here.
  outCoin += awardArr[chest];
  Debugger::Log("UI_OpenBox chest " + std::to_string(chest) + ": " +
                (chest == awardballIndex ? std::string("ball") : std::to_string(awardArr[chest]) + " coins"));
  if (chest == awardballIndex) GrantPrizeBall();
  Refresh();
  // Counted at the press, not at the reveal, so an extra press during the shakes is already
  // refused. openNum covers the batch and is reset by GrantKeys, outOpenNum covers the whole
  // visit, and revealing_ is the number of reveals still under way.
  ++openNum;
  ++outOpenNum;
  ++revealing_;
  rb::tween::ShakePosition(Chest(chest), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true)
      .OnComplete([this, chest] { RevealReward(chest); });
}

// Only reached for the chest matching awardballIndex, which means RollRewards found a prize row
// and set configIndex. The ball is saved at once, while the coins of the batch wait for the
// count-up.
template <class M>
void UI_OpenBox_CtrlT<M>::GrantPrizeBall() {
  Debugger::Log("获得球奖励");
  auto& saves = M::SaveManager::Instance();
  std::vector<bool> owned = ReadLockFlags(saves.ballLockArr(), ballConfig.size());
  owned[configIndex] = true;
  saves.setBallLockArr(WriteLockFlags(owned));
  M::CommonState::Instance().isNewProperty = true;
  // Also keeps the keys spent so far.
  saves.SaveToLocal();
}

template <class M>
void UI_OpenBox_CtrlT<M>::RevealReward(int chest) {
  auto* image = this->template ChildViewComponent<rb::Image>(kChestRow, chest);
  image->sprite = this->updateSprite(std::string(M::kImageFolder) + "UI_OpenBox/BoxOpen");
  // The chest fades out while its slot grows in, both over the same half second.
  rb::tween::ToAlpha([image] { return image->color; }, [image](rb::Color c) { image->color = c; }, 0, kRevealSeconds)
      .SetTarget(*image);
  M::SoundManager::Instance()->play_sound(M::SoundNames::getSmallAward, false);
  rb::tween::Scale(Slot(chest), kSlotShown, kRevealSeconds).OnComplete([this] {
    // Goes over all open chests, not just this one; colouring an amount twice changes nothing. 190
    // stays white, 200 turns red.
    for (int open = 0; open < kChests; ++open) {
      if (!boxArr[open] || open == awardballIndex || awardArr[open] < kBigChestCoins) continue;
      this->template ChildViewComponent<rb::Text>(kSlotRow, open, "Coin/num")->color = kBigAmountColor;
    }
    // Three quick presses reveal in any order; the batch ends once, with its last reveal.
    if (--revealing_ == 0 && openNum >= kChestsPerBatch) updatePanel();
  });
}

// Called once per batch. After the visit's last batch only the close button appears, at once;
// otherwise the closed chests are locked and the choice waits for FinishGoldTween.
template <class M>
void UI_OpenBox_CtrlT<M>::updatePanel() {
  GoldTween();
  if (outOpenNum >= kChestsPerVisit) {
    ShowChoice(false, true);
    return;
  }
  SetClosedChests(false);
}

template <class M>
void UI_OpenBox_CtrlT<M>::GoldTween() {
  countingUp_ = true;
  // The saved coins are still the old total here, which is the count-up's starting point, so the
  // credit must not come earlier.
  CoinCountUp(*CoinNum, timeNum, outCoin, M::SaveManager::Instance().Coin());
}

template <class M>
void UI_OpenBox_CtrlT<M>::FinishGoldTween() {
  // Cleared first, so that Update and the close button cannot credit the same batch twice.
  countingUp_ = false;
  auto& saves = M::SaveManager::Instance();
  // Winnings of 120, 40 and 250 turn 1000 saved coins into 1410. The sum saturates instead of
  // overflowing.
  saves.setCoin(SaturatingAdd(saves.Coin(), outCoin));
  saves.SaveToLocal();
  CoinNum->text = std::to_string(saves.Coin());
  // Emptied so that a second batch pays only its own coins, and timeNum restarts so that its
  // count-up begins at zero.
  outCoin = 0;
  timeNum = 0;
  if (outOpenNum < kChestsPerVisit) ShowChoice(true, true);
}

// Open chests are skipped and keep their button state; OpenBox turns their presses away through
// boxArr. The scale is reset because the pulse may have left a chest enlarged.
template <class M>
void UI_OpenBox_CtrlT<M>::SetClosedChests(bool interactable) {
  for (int chest = 0; chest < kChests; ++chest) {
    if (boxArr[chest]) continue;
    this->template ChildViewComponent<rb::Button>(kChestRow, chest)->interactable = interactable;
    Chest(chest).setLocalScale(minScale);
  }
}

template <class M>
void UI_OpenBox_CtrlT<M>::ShowChoice(bool video, bool close) {
  Btn_VideoGet->gameObject()->SetActive(video);
  Btn_close->gameObject()->SetActive(close);
}

template <class M>
void UI_OpenBox_CtrlT<M>::On_Btn_VideoGet() {
  // The keys are passed as a callback, so no key is added until GrantByRewardedVideo runs it.
  GrantByRewardedVideo(*this, [this] { GrantKeys(); });
}

template <class M>
void UI_OpenBox_CtrlT<M>::GrantKeys() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  auto& saves = M::SaveManager::Instance();
  saves.setKey(SaturatingAdd(saves.Key(), kKeysPerVideo));
  saves.SaveToLocal();
  // The last batch's pulse stopped by itself; a new one starts from where it was.
  pulse_.Kill();
  SetClosedChests(true);
  // Must be zero before updateMultiple, which would otherwise see a full batch and start no pulse.
  // outOpenNum is kept, as it limits the visit.
  openNum = 0;
  Refresh();
  updateMultiple();
  ShowChoice(false, false);
}

template <class M>
void UI_OpenBox_CtrlT<M>::On_Btn_close() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  // After the last batch the button shows while its coins still count up; they are
  // the player's all the same.
  if (countingUp_) FinishGoldTween();
  CloseScreen(*this);
  M::ScreenManager::Instance()->ShowUIView("UI_GameWin");
}

// The method bodies live in this source file, so each mode that uses the screen needs a line here.
// VozedOvudMode could not be added as it stands: its MetaScreenTraits has no chest constants.
template class UI_OpenBox_CtrlT<DidUdivMode>;
template class UI_OpenBox_CtrlT<TesselMode>;

RB_REGISTER_COMPONENT(UI_OpenBox_Ctrl);
RB_REGISTER_COMPONENT(UI_OpenBox_Ctrl_Tessel);
