/*
 * Drives the main screen: it shows coins, level numbers, keys and badges from the save, opens the
 * other screens from its buttons, and starts a level on the player's tap or swipe. Awake binds the
 * views and subscribes to events, and each concrete class's OnOpen then builds the idle animation
 * and calls Refresh, which updateProperty repeats later. MainTraits holds what differs by mode,
 * including which gesture starts a level. Update checks for that gesture and hands over to the
 * main-game procedure, which closes this screen.
 */
#include "screens/main/ui_main_ctrl.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "frame/fsm/procedure_manager.h"
#include "frame/launch/launch_traits.h"
#include "frame/launch/procedure_main_game.h"
#include "base/my_gamemanager.h"
#include "screens/main/main_traits.h"
#include "services/screen_kit/ball_icon.h"
#include "platform/app/app.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "services/screen_kit/label_images.h"
#include "services/screen_kit/screen_adverts.h"
#include "screens/meta_screen_traits.h"
#include "screens/turntable/wheel_rules.h"
#include "sdk/ad/nx_ad_manager.h"
#include "sdk/core/nx_constant.h"
#include "sdk/core/plat_utils.h"
#include "services/common/common.h"
#include "services/common/common_water.h"
#include "services/common/common_tessel.h"
#include "services/common/date_time.h"
#include "services/event/event_mgr.h"
#include "services/event/event_names.h"
#include "services/save/game_local_mgr.h"
#include "services/save/lock_flags.h"
#include "services/screens/screen_close.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"
#include "base/debugger.h"
#include "services/save/saturating.h"

namespace {

// Both the cap on the key count passed to ShowKeys and the number of children it visits under
// "Root_Key".
constexpr int kKeyIcons = 3;

}  // namespace

template <class M>
void MainTraits<M>::Labels(UI_Main_CtrlT<M>& main) {
  // Kept in a named string because the label list below holds a bare pointer into it; the string
  // has to live until SetLabelImages returns.
  const std::string shopTips = std::string(MetaScreenTraits<M>::kShopButton) + "/Tips";
  SetLabelImages<M>(main, {{"Root_CurLevel", "Main_Root_CurLevel"},
                           {"Btn_lottery/Tips", "Main_lottery_Tips"},
                           {shopTips.c_str(), "Main_skin_Tips"},
                           {"Root_Tips/Image", "Main_Root_Tips"}});
}

template <class M>
void MainTraits<M>::BindKeysAndWheel(UI_Main_CtrlT<M>& main) {
  main.Root_Key = &main.View("Root_Key")->transform();
  main.Btn_lottery = main.template ViewComponent<rb::Button>("Btn_lottery");
  main.lottery_circle = &main.View("Btn_lottery/circle")->transform();
  // Capturing the reference parameter binds to the screen object itself, not to anything local to
  // this function, so the listener is usable for as long as the screen exists.
  main.add_button_listener("Btn_lottery", [&main] { main.On_Btn_lottery(); });
}

template <class M>
void MainTraits<M>::ShowKeysAndWheel(UI_Main_CtrlT<M>& main) {
  const auto& saves = M::SaveManager::Instance();
  // The count is capped at the number of icons: 5 saved keys light 3.
  if (saves.Key() > 0) main.ShowKeys(std::min(saves.Key(), kKeyIcons));
  const bool spunToday = CommonUtilities::IsOneDay(LastFreeSpinDay(saves.TurntableDay()), LocalNow());
  // The badge is lit while the last free spin does not fall on today's local date, and goes out
  // once it does.
  main.View("Btn_lottery/HD")->SetActive(!spunToday);
}

template <class M>
bool MainTraits<M>::PlayerStartsLevel(const UI_Main_CtrlT<M>& main) {
  // isEditor selects the input device, true meaning the mouse. It has to be set when the screen
  // opens, before Update asks here.
  if (main.isEditor) return rb::Input::GetMouseButtonDown(0);
  // A swipe: a touch that only began or rests does not start.
  return rb::Input::touchCount() > 0 && rb::Input::GetTouch(0).phase == rb::TouchPhase::Moved;
}

// The shop caption goes on a child under the button: on the button's own image it
// would replace the shop icon with a bare stretched word.
void MainTraits<VozedOvudMode>::Labels(UI_Main_CtrlT<VozedOvudMode>& main) {
  SetLabelImages<VozedOvudMode>(main, {{"Root_CurLevel/Text_LevelTips", "Main_Root_CurLevel"},
                                       {"Btn_skin/Tips", "Main_skin_Tips"},
                                       {"Root_Tips", "Main_Root_Tips"}});
}

void MainTraits<VozedOvudMode>::BindKeysAndWheel(UI_Main_CtrlT<VozedOvudMode>& main) {
  // No wheel screen: the button stays hidden, only its ring turns (unseen) in the
  // attention sequence.
  main.Btn_lottery = main.template ViewComponent<rb::Button>("Btn_lottery");
  // Bound although the button is hidden, because BuildAttentionSequence dereferences the ring in
  // every mode. Root_Key is left unbound; ShowKeysAndWheel does nothing in this mode, so ShowKeys
  // is not reached from it.
  main.lottery_circle = &main.View("Btn_lottery/circle")->transform();
  main.Btn_lottery->gameObject()->SetActive(false);
}

// A press starts, a tap on phones too: there the first touch counts as the press.
bool MainTraits<VozedOvudMode>::PlayerStartsLevel(const UI_Main_CtrlT<VozedOvudMode>&) {
  if (rb::Input::GetMouseButtonDown(0)) return true;
  return rb::Input::touchCount() > 0 && rb::Input::GetTouch(0).phase == rb::TouchPhase::Began;
}

template <class M>
void UI_Main_CtrlT<M>::ResetText() {
  MainTraits<M>::Labels(*this);
}

template <class M>
void UI_Main_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  Root_LevelTips = &this->View("Root_LevelTips")->transform();
  CoinNum = this->template ViewComponent<rb::Text>("Root_Coin/CoinNum");
  Text_CurLevel = this->template ViewComponent<rb::Text>("Root_CurLevel/Text_Level");
  Btn_addCoin = this->template ViewComponent<rb::Button>(MainTraits<M>::kCoinButton);
  Btn_Set = this->template ViewComponent<rb::Button>("Btn_Set");
  Btn_skin = this->template ViewComponent<rb::Button>(MetaScreenTraits<M>::kShopButton);
  // Has to run before the screen opens: it sets lottery_circle, which BuildAttentionSequence uses
  // without a check.
  MainTraits<M>::BindKeysAndWheel(*this);
  this->add_button_listener(MainTraits<M>::kCoinButton, [this] { On_Btn_addCoin(); });
  this->add_button_listener("Btn_Set", [this] { On_Btn_Set(); });
  this->add_button_listener(MetaScreenTraits<M>::kShopButton, [this] { On_Btn_skin(); });
  Subscribe(true);
  // Not a view: looked up under the screen root itself.
  if (rb::Transform* home = this->transform().Find("Btn_GoMainScene")) {
    // The home button is optional: if the child or its Button component is missing, no listener is
    // added and the screen works without it.
    if (auto* button = home->gameObject()->template GetComponent<rb::Button>()) {
      button->onClick.AddListener([this] { On_Btn_GoMainScene(); });
    }
  }
}

// Adds the listeners when `on` is true and removes them when it is false. Both directions use the
// same tables, so a handler added to a table here is also removed in OnDestroy. A mode whose
// kBannerEvent is nullptr gets no banner listener.
template <class M>
void UI_Main_CtrlT<M>::Subscribe(bool on) {
  using E = typename M::EventNames;
  const std::pair<const char*, Handler> handlers[] = {{E::updateProperty, &UI_Main_CtrlT::updateProperty}};
  EventMgr::Instance()->SetListeners<UI_Main_CtrlT>(on, this, handlers);
  if (const char* banner = MainTraits<M>::kBannerEvent) {
    const std::pair<const char*, Handler> bannerHandler[] = {{banner, &UI_Main_CtrlT::updateBanner}};
    EventMgr::Instance()->SetListeners<UI_Main_CtrlT>(on, this, bannerHandler);
  }
}

void UI_Main_Ctrl::OnOpen() {
  Debugger::Log("UI_Main_Ctrl_Start");
  BuildAttentionSequence();
  Refresh();
  OpenSkinTrial();
  Common::Instance().isIdle = true;
  ReadInputMode();
  ShowBanner();
}

void UI_Main_Ctrl_Water::OnOpen() {
  Debugger::Log("UI_Main_Ctrl_Water_Start");
  BuildAttentionSequence();
  Refresh();
  // This mode has kOffersTrial false, so the call never opens a trial; it only announces the saved
  // ball, and not even that while isSkinTrial is set.
  OpenSkinTrial();
  EventMgr::Instance()->Emit(EventName_Water::gameRestarte);
  Common_Water::Instance().isIdle = true;
  const bool onDevice = PlatUtils::isAndroid() || PlatUtils::isWechat();
  isEditor = !onDevice;
  Debugger::Log(PlatUtils::isAndroid() ? "PlatUtils.isAndroid_isEditor = false;" : "PlatUtils.not_isAndroid_isEditor = true;");
  ShowBanner();
  ShowCustomAdverts();
}

template <class M>
void UI_Main_CtrlT<M>::ReadInputMode() {
  // Mouse or touch as the ball reads them: the mouse unless --touch, windowed or
  // headless alike, so that a scripted drag starts a level without a window.
  isEditor = !rb::App::touchMode();
}

template <class M>
void UI_Main_CtrlT<M>::OnDestroy() {
  // The handlers are bound to this object, so they must be removed before it goes; if the event
  // manager is already gone there is nothing to remove them from.
  if (EventMgr::HasInstance()) Subscribe(false);
  // A kept screen took its custom adverts down when it was hidden.
  if constexpr (!kKeepsScreens<M>) HideCustomAdverts();
}

// Builds the endless idle animation that draws the eye to the wheel and the shop. Both targets are
// dereferenced at once, so Awake must have bound them. One round lasts 1 s in modes without the
// shop pulse and 1 + 0.5 + 0.8 = 2.3 s with it.
template <class M>
void UI_Main_CtrlT<M>::BuildAttentionSequence() {
  rb::Transform& ring = *lottery_circle;
  rb::Transform& shop = Btn_skin->transform();
  // A screen shown again replaces its sequence rather than run a second one, from
  // the rest pose (a hidden screen's sequence stopped where it was).
  _sequence.Kill();
  // The pose is reset after the old sequence is killed, so that sequence cannot move the ring or
  // the button again afterwards.
  ring.setLocalRotation(rb::Quat(1, 0, 0, 0));
  shop.setLocalScale(rb::Vec3(1));
  _sequence = rb::tween::NewSequence();
  // Ten whole turns of the wheel ring, then a pulse of the shop button.
  _sequence.Append(rb::tween::LocalRotate(ring, rb::Vec3(0, 0, 3600), 1, rb::RotateMode::FullAngle)
                       .SetEase(rb::Ease::InOutCirc))
      .AppendCallback([ring = rb::Ref<rb::Transform>(&ring)] {
        // Puts the ring back at exactly zero rotation after its turns, so that each round starts
        // from the same pose. The Ref is tested because the callback may run when the ring is
        // gone.
        if (ring) ring->setLocalRotation(rb::Quat(1, 0, 0, 0));
      });
  if (MainTraits<M>::kPulsesShop) {
    // Growing to 1.2 and returning to 1.0 ends the round at the scale it began with, so the
    // restart shows no jump.
    _sequence.Append(rb::tween::Scale(shop, 1.2f, 0.5f)).Append(rb::tween::Scale(shop, 1.0f, 0.8f));
  }
  _sequence.SetLoops(-1, rb::LoopType::Restart)
      // Endless: it goes with the screen rather than idle on after it.
      .SetTarget(*this->gameObject());
}

// Rewrites the shown values from the save and the common state, and runs on opening as well as on
// each updateProperty event. It must therefore stay repeatable and must not itself emit
// updateProperty, which would call it again.
template <class M>
void UI_Main_CtrlT<M>::Refresh() {
  const auto& saves = M::SaveManager::Instance();
  MainTraits<M>::ShowKeysAndWheel(*this);
  CoinNum->text = std::to_string(saves.Coin());
  Text_CurLevel->text = std::to_string(saves.OutLevel());
  for (int tile = 0; tile < MainTraits<M>::kLevelTiles; ++tile) {
    // The first tile is the current level and the others count on from it: at level 7, four tiles
    // read 7, 8, 9, 10 and a fifth would read 11. Near the integer limit the numbers stop there
    // instead of wrapping.
    this->template ChildViewComponent<rb::Text>("Root_LevelTips", tile, "num")->text =
        std::to_string(SaturatingAdd(saves.OutLevel(), tile));
  }
  const std::string shopBadge = std::string(MetaScreenTraits<M>::kShopButton) + "/HD";
  this->View(shopBadge)->SetActive(M::CommonState::Instance().isNewProperty);
}

template <class M>
void UI_Main_CtrlT<M>::ShowKeys(int keys) {
  const std::string on = this->updateSprite(std::string(M::kImageFolder) + "Public/KeyOn");
  const std::string off = this->updateSprite(std::string(M::kImageFolder) + "Public/KeyOff");
  for (int i = 0; i < kKeyIcons; ++i) {
    // Icons fill from the first child: with keys = 2 the first two are on and the third is off.
    this->template ChildViewComponent<rb::Image>("Root_Key", i)->sprite = i < keys ? on : off;
  }
}

// Offers a skin trial once skinTrialNum has reached skinTrialParameter and a ball is left to try;
// returns true only when it did. If the threshold is not reached, or the mode has no trials, it
// announces the saved ball instead.
template <class M>
bool UI_Main_CtrlT<M>::OpenSkinTrial() {
  auto& common = M::CommonState::Instance();
  const auto& saves = M::SaveManager::Instance();
  if (MainTraits<M>::kOffersTrial && common.skinTrialNum >= common.skinTrialParameter) {
    const BallTable<M> table = LoadBallTable<M>();
    // The flags are read for the table's length because the loop uses the same row index for both
    // lists.
    const std::vector<bool> owned = ReadLockFlags(saves.ballLockArr(), table.size());
    for (size_t row = 0; row < table.size(); ++row) {
      // A ball qualifies only if its unlock_type is 0 and it is not owned; a locked ball of
      // another type is passed over. The first match is enough, since the row itself is not handed
      // on.
      if (table[row]->unlock_type != 0 || owned[row]) continue;
      Debugger::Log("有未解锁的，打开皮肤试用界面");
      // Counting starts again from zero, so the next offer comes only after the threshold is
      // reached anew.
      common.skinTrialNum = 0;
      OfferSkinTrial();
      return true;
    }
    // The counter stays: the same test runs next time.
    Debugger::Log("全部解锁了+++++++++");
    return false;
  }
  // std::any keeps the exact type that ballIndex() returns, and a listener has to name that type
  // in its any_cast. Changing the return type would break such listeners at run time, not at
  // compile time.
  if (!common.isSkinTrial) EventMgr::Instance()->Emit(M::EventNames::updateBall, std::any(saves.ballIndex()));
  return false;
}

template <class M>
void UI_Main_CtrlT<M>::OfferSkinTrial() {
  M::ScreenManager::Instance()->ShowUIView("UI_SkinTrial");
}

template <class M>
void UI_Main_CtrlT<M>::ShowBanner() {
  if (MyGamemanager::isOpenAd) ScreenAdverts<M>::Banner(NxAdLocation::Home);
}

template <class M>
void UI_Main_CtrlT<M>::ShowCustomAdverts() {
  if (!MyGamemanager::isOpenAd) return;
  for (int location : kCustomAdLocations) NxAdManager::showCustomAd(NxAdParame(location, false));
}

template <class M>
void UI_Main_CtrlT<M>::HideCustomAdverts() {
  if (!MyGamemanager::isOpenAd) return;
  // Walks the same list as ShowCustomAdverts, so a location added there is also taken down here.
  for (int location : kCustomAdLocations) NxAdManager::hideCustomAd(location);
}

template <class M>
void UI_Main_CtrlT<M>::Update() {
  // The pointer test keeps a press on one of the buttons from starting a level as well.
  if (!MainTraits<M>::PlayerStartsLevel(*this) || rb::EventSystem::IsPointerOverGameObject()) return;
  if (const char* line = MainTraits<M>::kStartLine) Debugger::Log(line);
  // Sent before the procedure changes, while this screen still exists. After the change no member
  // may be touched.
  EventMgr::Instance()->Emit(M::EventNames::addLevelReset);
  // The main-game procedure closes every screen, this one included.
  ProcedureManager::Instance().ChangeProcedure<typename LaunchTraits<M>::MainGame>();
}

template <class M>
void UI_Main_CtrlT<M>::updateProperty(const std::string&, const std::any&) {
  Refresh();
}

template <class M>
void UI_Main_CtrlT<M>::updateBanner(const std::string&, const std::any&) {
  ShowBanner();
}

template <class M>
void UI_Main_CtrlT<M>::On_Btn_addCoin() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  M::ScreenManager::Instance()->ShowUIView("UI_AddCoin");
}

template <class M>
void UI_Main_CtrlT<M>::On_Btn_Set() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  M::ScreenManager::Instance()->ShowUIView("UI_Set");
}

template <class M>
void UI_Main_CtrlT<M>::On_Btn_lottery() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  M::ScreenManager::Instance()->ShowUIView("UI_Turntable");
}

template <class M>
void UI_Main_CtrlT<M>::On_Btn_skin() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  // Unlike the coin, settings and wheel buttons, which open their screen over this one, the shop
  // replaces it.
  CloseScreen(*this);
  M::ScreenManager::Instance()->ShowUIView("UI_Shop");
}

template <class M>
void UI_Main_CtrlT<M>::On_Btn_GoMainScene() {
  // Listeners are cleared before the next scene is loaded. OnDestroy may still call
  // Subscribe(false) afterwards, so removing a listener that is no longer there has to remain
  // harmless.
  EventMgr::Instance()->Clear_Event_handler();
  // A curGame value without a case here loads no scene, although the listeners have already been
  // cleared.
  switch (MyGamemanager::curGame) {
    case CurGame::MarshDasher:
      rb::SceneManager::LoadScene("SceneMain_Dasher");
      break;
    case CurGame::Fennling:
      rb::SceneManager::LoadScene("SceneMain_Fenn");
      break;
  }
}

// These emit the member templates defined in this file, and the MainTraits members they use, for
// each mode. TesselMode is instantiated for linking, though no concrete class of it is registered
// here.
template class UI_Main_CtrlT<DidUdivMode>;
template class UI_Main_CtrlT<TesselMode>;
template class UI_Main_CtrlT<VozedOvudMode>;

RB_REGISTER_COMPONENT(UI_Main_Ctrl);
RB_REGISTER_COMPONENT(UI_Main_Ctrl_Water);
