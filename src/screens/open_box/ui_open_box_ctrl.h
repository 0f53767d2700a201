// The key chests ("UI_OpenBox"), opened by the level root instead of the win screen
// when a level is won with 3 keys or more. Nine closed chests; each key opens one, in
// batches of three. A batch's coins count up into the balance when its last chest is
// revealed; then a rewarded video gives three more keys for one more batch (once per
// visit), or the player goes on to the win screen. While the player does not own the
// chest-prize ball, one chest holds it instead of coins (DidUdiv; Tessel's chests
// only hold coins). Tessel keeps the screen and starts each visit afresh.
//
// Screens opened: "UI_GameWin" (on close).
#pragma once

#include <array>

#include "services/screen_kit/ball_icon.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/open_box/chest_rewards.h"
#include "services/screens/ui_ctrl.h"

namespace rb {
class Button;
class Transform;
}  // namespace rb

template <class M>
class UI_OpenBox_CtrlT : public UI_ctrlT<M> {
 public:
  static constexpr int kChestsPerBatch = 3;
  // Chests one visit can open: the keys it came with and one video's worth.
  static constexpr int kChestsPerVisit = 6;
  static constexpr int kKeysPerVideo = 3;
  static constexpr int kKeyIcons = 3;

  rb::Ref<rb::Text> CoinNum;
  rb::Ref<rb::Image> iconBall;        // the prize ball's picture, from the layout
  rb::Ref<rb::Transform> Root_box;    // chest buttons 0-8
  rb::Ref<rb::Transform> Root_award;  // reward slot i of chest i: "Coin" ("Coin/num"), "Icon"
  rb::Ref<rb::Transform> Root_Key;    // three key icons
  rb::Ref<rb::Button> Btn_VideoGet;
  rb::Ref<rb::Button> Btn_close;
  std::array<bool, kChests> boxArr{};
  std::array<int, kChests> awardArr{};
  int awardballIndex = kNoPrizeChest;
  int configIndex = -1;
  int boxIndex = 0;                // the chest the idle pulse visits next
  rb::Ref<rb::Transform> itemBox;  // the chest being pulsed
  rb::Vec3 minScale{1, 1, 1};
  rb::Vec3 maxScale{1.3f, 1.3f, 1};
  int openNum = 0;     // chests opened in this batch
  int outOpenNum = 0;  // chests opened on this screen
  int outCoin = 0;     // coins of this batch, not credited yet
  BallTable<M> ballConfig;
  float timeNum = 0;  // progress of the coin count-up

  void ResetText() override;

 protected:
  void Awake() override;
  void OnOpen() override;
  void Update() override;

 private:
  // Every chest closed and every count back to zero.
  void ResetVisit();
  void RollRewards();
  void Refresh();
  void updateMultiple();
  void OpenBox(int chest);
  void GrantPrizeBall();
  void RevealReward(int chest);
  void updatePanel();
  void GoldTween();
  void FinishGoldTween();
  void SetClosedChests(bool interactable);
  void ShowChoice(bool video, bool close);
  void On_Btn_VideoGet();
  void GrantKeys();
  void On_Btn_close();

  rb::Transform& Chest(int chest) { return this->ChildView(kChestRow, chest)->transform(); }
  rb::Transform& Slot(int chest) { return this->ChildView(kSlotRow, chest)->transform(); }
  static constexpr const char* kChestRow = "BoxBg/Root_box";
  static constexpr const char* kSlotRow = "BoxBg/Root_award";

  // Chests of this batch whose reward is still being revealed: the batch ends when
  // its last reveal is done, whichever chest that is.
  int revealing_ = 0;
  bool countingUp_ = false;
  rb::Tween pulse_;
};

class UI_OpenBox_Ctrl final : public UI_OpenBox_CtrlT<DidUdivMode> {
  RB_COMPONENT(UI_OpenBox_Ctrl)
};
class UI_OpenBox_Ctrl_Tessel final : public UI_OpenBox_CtrlT<TesselMode> {
  RB_COMPONENT(UI_OpenBox_Ctrl_Tessel)
};
