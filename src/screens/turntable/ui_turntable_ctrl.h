// The lucky wheel ("UI_Turntable"), on top of the main screen: one free spin per
// calendar day, every further spin for a rewarded video. A spin turns the wheel ten
// whole turns and more in 5 s and pays the segment under the pointer: coins, which
// fly into the counter, or the wheel's ball or sky, on the fixed spins of
// wheel_rules.h. Closing it tells the main screen to redraw ("updateProperty").
#pragma once

#include <memory>
#include <vector>

#include "services/screen_kit/ball_icon.h"
#include "platform/ui/text.h"
#include "services/common/date_time.h"
#include "services/config/config_records.h"
#include "services/screens/ui_ctrl.h"

namespace rb {
class Button;
class Transform;
}  // namespace rb

// The rows of a config table, in file order.
template <class Row>
using ConfigRows = std::vector<std::shared_ptr<const Row>>;

template <class M>
class UI_Turntable_CtrlT : public UI_ctrlT<M> {
 public:
  // rewardIndex while no segment is being paid.
  static constexpr int kNoReward = -999;

  rb::Ref<rb::Text> CoinNum;
  rb::Ref<rb::Button> Btn_start;  // child "Video" marks a video spin
  rb::Ref<rb::Button> Btn_close;
  rb::Ref<rb::Transform> Root_Turntable;  // child i is segment i, with a text "num"
  rb::Ref<rb::Transform> icon;            // where the coins fly to
  DateTime today{};
  DateTime signData{};  // the last free spin
  // The free spin of the day is taken: the next spin needs a video.
  bool isVideo = false;
  int _roulerreRewardCount = 0;
  int _rewardAngle = 0;
  ConfigRows<typename M::WheelRow> awardConfig;
  BallTable<M> ballConfig;
  ConfigRows<typename M::SkyRow> skyConfig;
  // Working copies of the saved counters, written back on change.
  int NoVideoNum = 0;
  int OutTurntableNum = 0;
  // Prize segments and rows; kNoSegment (-1) when the tables have none.
  int _ballIndex = -1;
  int _skyIndex = -1;
  int _ballLocaIndex = -1;
  int _skyLocaIndex = -1;
  bool isGetBall = false;
  bool isGetSky = false;
  float timeNum = 0;
  int rewardIndex = kNoReward;

  void ResetText() override;

 protected:
  void Awake() override;
  // Reads the tables and the saved counters, labels the wheel and places the adverts
  // (Tessel: at every show).
  void OnOpen() override;

 private:
  void LabelSegments();
  void ShowVideoMark();
  void LookUpPrizes();
  void ShowAdverts();
  void ShowButtons(bool on);

  void On_Btn_start();
  void On_Btn_close();
  void Spin();
  void PaySegment(int segment);
  void FlyCoins(int segment);
  static void CreditCoins(const rb::Ref<UI_Turntable_CtrlT>& screen, int amount);
};

class UI_Turntable_Ctrl final : public UI_Turntable_CtrlT<DidUdivMode> {
  RB_COMPONENT(UI_Turntable_Ctrl)
};
class UI_Turntable_Ctrl_Tessel final : public UI_Turntable_CtrlT<TesselMode> {
  RB_COMPONENT(UI_Turntable_Ctrl_Tessel)
};
