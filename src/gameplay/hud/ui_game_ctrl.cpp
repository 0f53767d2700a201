/*
 * Binds the HUD's widgets once in Awake, then ties each showing to a run: OnOpen subscribes the
 * handlers, loads the ball table and starts play, and the handlers keep the level number, bar and
 * ball icons current. A win or a pause closes the screen, and Leave takes back the subscriptions
 * and custom adverts from either OnHide or OnDestroy. Two pieces of state are shared with other
 * code, the mode's `isGame` and the global time scale: a pause clears both and the next opening
 * sets both. What differs by mode comes from HudTraits.
 */
#include "gameplay/hud/ui_game_ctrl.h"

#include <cstdio>
#include <utility>

#include "base/my_gamemanager.h"
#include "base/singleton.h"
#include "gameplay/hud/hud_traits.h"
#include "gameplay/level_root/game_root_ctrl.h"
#include "gameplay/level_root/level_run.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "services/screen_kit/label_images.h"
#include "services/screen_kit/screen_adverts.h"
#include "sdk/ad/nx_ad_manager.h"
#include "sdk/analytics/nx_game_analytics.h"
#include "sdk/core/nx_constant.h"
#include "services/common/common.h"
#include "services/common/common_tessel.h"
#include "services/common/common_water.h"
#include "services/event/event_mgr.h"
#include "services/event/event_names.h"
#include "services/save/game_local_mgr.h"
#include "services/screens/screen_close.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"
#include "base/debugger.h"

namespace {

// The custom (native template) adverts beside the run.
constexpr int kCustomAdLocations[] = {3, 4};

// Where a pause found the ball: testers and the end-to-end flows read it.
void LogBallPosition() {
  // The run is looked up by its LevelRun interface, so this needs no mode. With no run, or a run
  // without a ball body, nothing is logged.
  const LevelRun* run = frame_detail::FindInScenes<LevelRun>();
  const rb::Rigidbody* ball = run ? run->runBall() : nullptr;
  if (!ball) return;
  const rb::Vec3 at = ball->position();
  char line[96];
  std::snprintf(line, sizeof line, "run paused, ball at (%.2f, %.2f, %.2f)", at.x, at.y, at.z);
  Debugger::Log(std::string(line));
}

}  // namespace

template <class M>
void UI_Game_CtrlT<M>::ResetText() {
  SetLabelImages<M>(*this, {{HudTraits<M>::kLevelLabel, "Game/Root_CurLevel"}});
}

template <class M>
void UI_Game_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  Btn_pause = this->template ViewComponent<rb::Button>("Btn_pause");
  // SliderBar stays unset in a mode without a progress event. Its only user, updateGameProgress,
  // is not subscribed there either.
  if (HudTraits<M>::kProgressEvent) SliderBar = this->template ViewComponent<rb::Image>("Slider_progress/SliderBar");
  Text_Level = this->template ViewComponent<rb::Text>("Root_CurLevel/Text_Level");
  Root_Reset = &this->View("Root_Reset")->transform();
  this->add_button_listener("Btn_pause", [this] { On_Btn_pause(); });
  SetUpSkipButton();
}

// The same tables serve adding and removing, so what an opening adds is what Leave takes away. A
// new handler belongs in a table here, not in OnOpen.
template <class M>
void UI_Game_CtrlT<M>::Subscribe(bool on) {
  using E = typename M::EventNames;
  const std::pair<const char*, Handler> handlers[] = {{E::gameWin, &UI_Game_CtrlT::gameWin},
                                                      {E::updateResetBall, &UI_Game_CtrlT::updateResetBall}};
  EventMgr::Instance()->SetListeners<UI_Game_CtrlT>(on, this, handlers);
  if (const char* progress = HudTraits<M>::kProgressEvent) {
    const std::pair<const char*, Handler> bar[] = {{progress, &UI_Game_CtrlT::updateGameProgress}};
    EventMgr::Instance()->SetListeners<UI_Game_CtrlT>(on, this, bar);
  }
}

// A layout without the button (Tessel's) has no skip.
template <class M>
void UI_Game_CtrlT<M>::SetUpSkipButton() {
  if (!this->view.count("btnSkipLevel")) return;
  rb::GameObject* skip = this->View("btnSkipLevel");
  if (!MyGamemanager::isShowFastLevelBtn) {
    skip->SetActive(false);
    return;
  }
  skip->SetActive(true);
  auto* button = skip->GetComponent<rb::Button>();
  // Cleared first, so that one click skips once whatever the button already carried.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([] { HudTraits<M>::SkipLevel(); });
}

template <class M>
void UI_Game_CtrlT<M>::OnOpen() {
  // A kept HUD shows the level of this run, not the one it was first shown for.
  ShowLevelNumber();
  Subscribe(true);
  Debugger::Log(HudTraits<M>::kStartLog);
  auto& common = M::CommonState::Instance();
  // The trial ball was placed by the level root when the run was set up.
  if (common.isSkinTrial) common.isSkinTrial = false;
  // Must come before ShowSpareBalls, which looks up the ball's icon in this table.
  ballConfig = LoadBallTable<M>();
  // Lifts the freeze a pause left behind; continuing a paused run relies on this line and the
  // next.
  rb::Time::setTimeScale(1);
  common.isGame = true;
  ShowSpareBalls();
  if (MyGamemanager::isOpenAd) {
    NxGameAnalytics::GameStart(M::SaveManager::Instance().OutLevel());
    ScreenAdverts<M>::Banner(NxAdLocation::Game);
    for (int location : kCustomAdLocations) NxAdManager::showCustomAd(NxAdParame(location, false));
  }
}

template <class M>
void UI_Game_CtrlT<M>::Update() {
  // A pause clears `isGame`, so a second pause request in the same run finds nothing to do.
  if (rb::Input::intent().pause && M::CommonState::Instance().isGame) On_Btn_pause();
}

template <class M>
void UI_Game_CtrlT<M>::OnHide() {
  Leave();
}

// A kept HUD was hidden before (a second removal of its listeners finds none).
template <class M>
void UI_Game_CtrlT<M>::OnDestroy() {
  Leave();
}

template <class M>
void UI_Game_CtrlT<M>::Leave() {
  // During shutdown the event manager may be gone before the HUD; then there is nothing left to
  // unsubscribe from.
  if (EventMgr::HasInstance()) Subscribe(false);
  if (MyGamemanager::isOpenAd) {
    for (int location : kCustomAdLocations) NxAdManager::hideCustomAd(location);
  }
}

template <class M>
void UI_Game_CtrlT<M>::ShowLevelNumber() {
  Text_Level->text = std::to_string(M::SaveManager::Instance().OutLevel());
}

template <class M>
void UI_Game_CtrlT<M>::ShowSpareBalls() {
  // Slots fill from the first child: with 2 spare balls and 3 slots, slots 0 and 1 show the ball
  // and slot 2 the empty picture. Spares beyond the number of slots are not shown, and a child
  // without an image is passed over.
  const int spare = M::SaveManager::Instance().BallNum();
  const std::string ball = this->updateSprite(BallIconPath<M>(ballConfig, M::SaveManager::Instance().ballIndex()));
  const std::string empty = this->updateSprite(EmptyBallSlotPath<M>());
  for (int i = 0; i < Root_Reset->childCount(); ++i) {
    if (auto* slot = Root_Reset->GetChild(i)->gameObject()->template GetComponent<rb::Image>()) {
      slot->sprite = i < spare ? ball : empty;
    }
  }
}

template <class M>
void UI_Game_CtrlT<M>::updateResetBall(const std::string&, const std::any&) {
  ShowLevelNumber();
  ShowSpareBalls();
}

template <class M>
void UI_Game_CtrlT<M>::updateGameProgress(const std::string&, const std::any& payload) {
  // A payload that is not a float leaves the bar as it was.
  if (const float* progress = PayloadAs<float>(payload)) SliderBar->setFillAmount(*progress);
}

template <class M>
void UI_Game_CtrlT<M>::gameWin(const std::string&, const std::any&) {
  M::SoundManager::Instance()->play_sound(M::SoundNames::gameWin, false);
  CloseScreen(*this);
}

template <class M>
void UI_Game_CtrlT<M>::On_Btn_pause() {
  auto* sound = M::SoundManager::Instance();
  // Stopped before the click is played, or the click would be cut off too.
  sound->stop_all_sounds();
  sound->play_sound(M::SoundNames::uiClick, false);
  M::CommonState::Instance().isGame = false;
  rb::Time::setTimeScale(0);
  LogBallPosition();
  auto* screens = M::ScreenManager::Instance();
  screens->ShowUIView("UI_Pause");
  CloseScreen(*this);
}

// The member functions are defined in this file, so a further mode needs its own line here to
// link.
template class UI_Game_CtrlT<DidUdivMode>;
template class UI_Game_CtrlT<TesselMode>;
template class UI_Game_CtrlT<VozedOvudMode>;

RB_REGISTER_COMPONENT(UI_Game_Ctrl);
RB_REGISTER_COMPONENT(UI_Game_Ctrl_Tessel);
RB_REGISTER_COMPONENT(UI_Game_Ctrl_Water);
