/*
 * Runs the shop, where the player browses rows one at a time, sees each previewed through events,
 * and gets or selects one. ballIndex and skyBoxIndex hold the row on view, while the save record
 * holds the row in use; browsing moves only the first, and selecting or getting a row writes the
 * second. isBall decides which table, lock list and index the shared helpers work on, so it must
 * be set before a row is drawn. Drawing goes through ShopTraits, which picks the buttons by mode.
 * Leaving sends the saved row again if another one was being previewed.
 */
#include "screens/shop/ui_shop_ctrl.h"

#include <utility>

#include "base/my_gamemanager.h"
#include "platform/core/log.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/shop/shop_traits.h"
#include "services/screen_kit/label_images.h"
#include "services/screen_kit/rewarded_video.h"
#include "services/screen_kit/screen_adverts.h"
#include "screens/main/ui_main_ctrl.h"
#include "screens/meta_screen_traits.h"
#include "screens/shop/shop_browsing.h"
#include "sdk/ad/nx_ad_manager.h"
#include "sdk/core/nx_constant.h"
#include "sdk/core/nx_utils.h"
#include "services/common/common.h"
#include "services/common/common_water.h"
#include "services/common/common_tessel.h"
#include "services/config/config_records.h"
#include "services/event/event_mgr.h"
#include "services/event/event_names.h"
#include "services/localization/localization_mgr.h"
#include "services/save/game_local_mgr.h"
#include "services/save/lock_flags.h"
#include "services/screens/screen_close.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"
#include "base/debugger.h"
#include "services/screen_kit/ui_tips_ctrl.h"

namespace {

// VozedOvud's purchase tips float from this height up to kTipsTop in kTipsSeconds.
constexpr float kTipsStart = 200;
constexpr float kTipsTop = 500;
constexpr float kTipsSeconds = 1;

}  // namespace

template <class M>
void ShopTraits<M>::Labels(UI_Shop_CtrlT<M>& shop) {
  SetLabelImages<M>(shop, {{"Btn_ball/Image", "Shop/Btn_ball/Image"},
                           {"Btn_skyBox/Image", "Shop/Btn_skyBox/Image"},
                           {"Btn_videoGet/Video", "Shop/Btn_videoGet/Video"},
                           {"Root_isGet/NoGetTips", "Shop/Root_isGet/NoGetTips"},
                           {"Root_isGet/YesGetTips", "Shop/Root_isGet/YesGetTips"}});
}

// ShowTabRow uses the video button and wheel label without a null check, and ShowOwnership needs
// the Root_isGet that BindTabs sets. All of them must be bound before the first row is drawn.
template <class M>
void ShopTraits<M>::Bind(UI_Shop_CtrlT<M>& shop) {
  shop.Btn_videoGet = shop.template ViewComponent<rb::Button>("Btn_videoGet");
  shop.Text_turntable = shop.template ViewComponent<rb::Image>("Text_turntable");
  shop.add_button_listener("Btn_videoGet", [&shop] { shop.On_Btn_videoGet(); });
  shop.BindTabs();
}

// Opens the ball tab by the same path as a tap, including the click sound, the updateBall event
// and the tab sprites. On_Btn_ball returns at once if isBall is already true, so the tab is drawn
// here only when isBall is false on entry.
template <class M>
void ShopTraits<M>::Open(UI_Shop_CtrlT<M>& shop) {
  const auto& saves = M::SaveManager::Instance();
  shop.skyConfig = M::Config::template GetConfigDatas<typename M::SkyRow>();
  shop.skyLockList = ReadLockFlags(saves.skyBoxLockArr(), shop.skyConfig.size());
  Debugger::Log("skyLockList:" + WriteLockFlags(shop.skyLockList));
  shop.skyBoxIndex = shop.ShownFromSaved(saves.skyboxIndex(), shop.skyConfig.size(), "skyboxIndex");
  shop.On_Btn_ball();
}

template <class M>
void ShopTraits<M>::ShowRow(UI_Shop_CtrlT<M>& shop, int row) {
  shop.ShowTabRow(row);
}

template <class M>
void ShopTraits<M>::PurchaseTips(UI_Shop_CtrlT<M>& shop, bool bought) {
  using Tips = UI_Tips_CtrlT<M>;
  auto* tips = dynamic_cast<Tips*>(M::ScreenManager::Instance()->ShowSubView("UI_Tips", shop.gameObject()));
  // Set after ShowSubView has returned, so code that runs inside that call does not see the new
  // value yet. If the view is not a tips screen of this mode, the cast gives null and the purchase
  // stands without tips.
  if (tips) tips->curType = bought ? Tips::TipsEnum::yesGet : Tips::TipsEnum::noCoin;
}

void ShopTraits<VozedOvudMode>::Labels(UI_Shop_CtrlT<M>& shop) {
  SetLabelImages<M>(shop, {{"Btn_return/tips", "Shop/Btn_return/tips"},
                           {"Btn_select/Image", "Shop/Btn_select/Image"},
                           {"Btn_coinGet/tips", "Shop/Btn_coinGet/tips"},
                           {"Root_GetTips/CoinNo", "Shop/Root_GetTips/NoGetTips"},
                           {"Root_GetTips/BuyYes", "Shop/Root_GetTips/YesGetTips"}});
}

void ShopTraits<VozedOvudMode>::Bind(UI_Shop_CtrlT<M>& shop) {
  shop.Root_GetTips = &shop.View("Root_GetTips")->transform();
}

void ShopTraits<VozedOvudMode>::Open(UI_Shop_CtrlT<M>& shop) {
  shop.Root_GetTips->gameObject()->SetActive(false);
  // This mode binds no tab buttons, so isBall stays true and the shared helpers never reach the
  // sky table, which is not loaded here.
  shop.isBall = true;
  shop.ShowRowMessage(shop.ballIndex);
  // updateBall carries a string for opening and closing but an int row for a preview, so a
  // listener has to check the type held by the std::any.
  EventMgr::Instance()->Emit(M::EventNames::updateBall, std::any(std::string(M::EventNames::value_OpenBall)));
}

// Shows at most one button. An owned row gets the select button unless it is in use; a locked row
// gets the coin button and its price if its unlock_type is 1. A row in use, or a locked one of
// another type, shows neither.
void ShopTraits<VozedOvudMode>::ShowRow(UI_Shop_CtrlT<M>& shop, int row) {
  shop.Btn_select->gameObject()->SetActive(false);
  shop.Btn_coinGet->gameObject()->SetActive(false);
  if (shop.ballLockList.at(row)) {
    shop.Btn_select->gameObject()->SetActive(row != M::SaveManager::Instance().ballIndex());
    return;
  }
  // Only coin-priced rows are for sale.
  if (shop.ballConfig.at(row)->unlock_type != 1) return;
  shop.Btn_coinGet->gameObject()->SetActive(true);
  shop.template ViewComponent<rb::Text>("Btn_coinGet/price")->text = std::to_string(shop.ballConfig.at(row)->unlock_price);
}

void ShopTraits<VozedOvudMode>::PurchaseTips(UI_Shop_CtrlT<M>& shop, bool bought) {
  // A second purchase attempt can come while the last tips are still floating. Without this, two
  // tweens would move the same transform and the end of the older one would hide the new tips. It
  // is not limited to the tips' own tween.
  rb::tween::KillAll();
  rb::Transform& tips = *shop.Root_GetTips;
  tips.setLocalPosition(rb::Vec3(0, kTipsStart, 0));
  tips.gameObject()->SetActive(true);
  shop.View("Root_GetTips/CoinNo")->SetActive(!bought);
  shop.View("Root_GetTips/BuyYes")->SetActive(bought);
  // The float covers 300 units in one second. The screen may close in that time, so the callback
  // holds a Ref and tests it before use. At the end it hides the tips and puts them back at the
  // start height.
  rb::tween::LocalMoveY(tips, kTipsTop, kTipsSeconds).OnComplete([tips = rb::Ref<rb::Transform>(&tips)] {
    if (!tips) return;
    tips->gameObject()->SetActive(false);
    tips->setLocalPosition(rb::Vec3(0, kTipsStart, 0));
  });
}

template <class M>
void UI_Shop_CtrlT<M>::ResetText() {
  ShopTraits<M>::Labels(*this);
}

template <class M>
void UI_Shop_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  CoinNum = this->template ViewComponent<rb::Text>("Root_Coin/CoinNum");
  Btn_addCoin = this->template ViewComponent<rb::Button>(ShopTraits<M>::kCoinButton);
  Btn_return = this->template ViewComponent<rb::Button>("Btn_return");
  Btn_last = this->template ViewComponent<rb::Button>("Btn_last");
  Btn_next = this->template ViewComponent<rb::Button>("Btn_next");
  Btn_select = this->template ViewComponent<rb::Button>("Btn_select");
  Btn_coinGet = this->template ViewComponent<rb::Button>("Btn_coinGet");
  ShopTraits<M>::Bind(*this);
  // The path must be the one used for Btn_addCoin above; VozedOvud has the button under Root_Coin.
  this->add_button_listener(ShopTraits<M>::kCoinButton, [this] { On_Btn_addCoin(); });
  this->add_button_listener("Btn_return", [this] { On_Btn_return(); });
  this->add_button_listener("Btn_last", [this] { On_Btn_last(); });
  this->add_button_listener("Btn_next", [this] { On_Btn_next(); });
  this->add_button_listener("Btn_select", [this] { On_Btn_select(); });
  this->add_button_listener("Btn_coinGet", [this] { On_Btn_coinGet(); });
  // Paired with Subscribe(false) in OnDestroy, so the event manager does not keep handlers of a
  // destroyed screen.
  Subscribe(true);
}

template <class M>
void UI_Shop_CtrlT<M>::BindTabs() {
  Root_isGet = &this->View("Root_isGet")->transform();
  Btn_ball = this->template ViewComponent<rb::Button>("Btn_ball");
  Btn_skyBox = this->template ViewComponent<rb::Button>("Btn_skyBox");
  this->add_button_listener("Btn_ball", [this] { On_Btn_ball(); });
  this->add_button_listener("Btn_skyBox", [this] { On_Btn_skyBox(); });
}

// Adds and removes with the same handler tables, so what Awake registers is what OnDestroy takes
// away; a new event belongs in these tables. A mode whose kBannerEvent is null gets no banner
// listener.
template <class M>
void UI_Shop_CtrlT<M>::Subscribe(bool on) {
  const std::pair<const char*, Handler> handlers[] = {{M::EventNames::updateProperty, &UI_Shop_CtrlT::updateProperty}};
  EventMgr::Instance()->SetListeners<UI_Shop_CtrlT>(on, this, handlers);
  if (const char* banner = ShopTraits<M>::kBannerEvent) {
    const std::pair<const char*, Handler> bannerHandler[] = {{banner, &UI_Shop_CtrlT::updateBanner}};
    EventMgr::Instance()->SetListeners<UI_Shop_CtrlT>(on, this, bannerHandler);
  }
}

template <class M>
void UI_Shop_CtrlT<M>::OnOpen() {
  if (const char* line = MetaScreenTraits<M>::kShopOpenLog) Debugger::Log(line);
  // The main screen's shop badge goes off.
  M::CommonState::Instance().isNewProperty = false;
  // Must come before ShownFromSaved, which checks the saved index against the table's size, and
  // before ShopTraits::Open, which draws the row.
  ReadBalls();
  const auto& saves = M::SaveManager::Instance();
  Debugger::Log("ballLockList:" + WriteLockFlags(ballLockList));
  ShowCoins();
  ballIndex = ShownFromSaved(saves.ballIndex(), ballConfig.size(), "ballIndex");
  ShopTraits<M>::Open(*this);
  ShowAdverts();
}

template <class M>
void UI_Shop_CtrlT<M>::ReadBalls() {
  ballConfig = LoadBallTable<M>();
  ballLockList = ReadLockFlags(M::SaveManager::Instance().ballLockArr(), ballConfig.size());
}

template <class M>
void UI_Shop_CtrlT<M>::ShowAdverts() {
  if (!MyGamemanager::isOpenAd) return;
  ScreenAdverts<M>::Interstitial("isInterstitial_Shop", MetaScreenTraits<M>::kShopInterstitial);
  ShowBanner();
}

template <class M>
void UI_Shop_CtrlT<M>::OnDestroy() {
  if (EventMgr::HasInstance()) Subscribe(false);
}

// Turns a saved index into one that can be shown. With a 10-row table, 9 comes back as 9, while 10
// or -1 logs a warning and gives 0. The record itself is not corrected. The table needs at least
// one row, because 0 is also the answer for an empty one.
template <class M>
int UI_Shop_CtrlT<M>::ShownFromSaved(int saved, std::size_t rows, const char* member) {
  if (saved >= 0 && static_cast<std::size_t>(saved) < rows) return saved;
  Debugger::LogWarning("UI_Shop: the saved " + std::string(member) + " " + std::to_string(saved) + " is no row of its " +
                       std::to_string(rows) + "-row table; showing row 0");
  return 0;
}

// Ignores the event's payload and reads the balance from the record, so whoever emits it must have
// stored the new balance first.
template <class M>
void UI_Shop_CtrlT<M>::updateProperty(const std::string&, const std::any&) {
  ShowCoins();
}

template <class M>
void UI_Shop_CtrlT<M>::ShowCoins() {
  CoinNum->text = std::to_string(M::SaveManager::Instance().Coin());
}

template <class M>
void UI_Shop_CtrlT<M>::ShowBanner() {
  ScreenAdverts<M>::Banner(NxAdLocation::Skin);
}

template <class M>
int UI_Shop_CtrlT<M>::TabRows() const {
  return static_cast<int>(isBall ? ballConfig.size() : skyConfig.size());
}

// Brings ball and sky rows to one type and price pair, so the drawing and buying code need not
// know the tab.
template <class M>
typename UI_Shop_CtrlT<M>::Unlock UI_Shop_CtrlT<M>::RowUnlock(int row) const {
  if (isBall) return {ballConfig.at(row)->unlock_type, ballConfig.at(row)->unlock_price};
  return {skyConfig.at(row)->unlock_type, skyConfig.at(row)->unlock_price};
}

// The row in use according to the record, as opposed to ShownRow(), the row being looked at. The
// two differ while the player browses.
template <class M>
int UI_Shop_CtrlT<M>::SavedRow() const {
  const auto& saves = M::SaveManager::Instance();
  return isBall ? saves.ballIndex() : saves.skyboxIndex();
}

// Makes the row on view owned and also puts it in use, then stores the record. It takes no payment
// and checks no price; that is up to the caller. The whole lock list is written back, not just the
// changed flag.
template <class M>
void UI_Shop_CtrlT<M>::OwnShownRow() {
  auto& saves = M::SaveManager::Instance();
  const int row = ShownRow();
  TabLocks().at(row) = true;
  if (isBall) {
    saves.setBallIndex(row);
    saves.setBallLockArr(WriteLockFlags(ballLockList));
  } else {
    saves.setSkyboxIndex(row);
    saves.setSkyBoxLockArr(WriteLockFlags(skyLockList));
  }
  // On_Btn_coinGet has set the reduced balance by now, so one save stores both the payment and the
  // row.
  saves.SaveToLocal();
}

template <class M>
void UI_Shop_CtrlT<M>::PreviewShownRow() {
  using E = typename M::EventNames;
  // Where kPreviewsSkies is false this branch is not instantiated, so that mode's EventNames need
  // not have updateSkyBox.
  if constexpr (kPreviewsSkies) {
    if (!isBall) {
      EventMgr::Instance()->Emit(E::updateSkyBox, std::any(ShownRow()));
      return;
    }
  }
  EventMgr::Instance()->Emit(E::updateBall, std::any(ShownRow()));
}

// Takes two steps: the key gives a localised value, and updateLanguage turns that value into the
// sprite to show.
template <class M>
std::string UI_Shop_CtrlT<M>::LocalisedSprite(const char* key) const {
  return this->updateLanguage(M::LocalizationManager::Instance()->GetValueByKey(key));
}

// The one way the handlers draw a row. The primary ShopTraits leads back to ShowTabRow, while
// VozedOvud draws the row itself.
template <class M>
void UI_Shop_CtrlT<M>::ShowRowMessage(int row) {
  ShopTraits<M>::ShowRow(*this, row);
}

// Hides all four widgets and then shows the one that fits, so nothing is left over from the
// previous row. Ownership comes before the unlock type: a locked row of type 0 priced 300 shows
// the coin button with "300", and once bought it shows the select button, already disabled because
// buying also puts the row in use.
template <class M>
void UI_Shop_CtrlT<M>::ShowTabRow(int row) {
  for (rb::GameObject* widget : {Btn_select->gameObject(), Btn_coinGet->gameObject(), Btn_videoGet->gameObject(),
                                 Text_turntable->gameObject()}) {
    widget->SetActive(false);
  }
  const bool owned = TabLocks().at(row);
  ShowOwnership(owned);
  if (owned) {
    Btn_select->gameObject()->SetActive(true);
    const bool inUse = row == SavedRow();
    // The row in use keeps its button, greyed out for input and with the "On" picture; VozedOvud
    // hides it instead.
    Btn_select->interactable = !inUse;
    this->template ViewComponent<rb::Image>("Btn_select/Image")->sprite =
        LocalisedSprite(inUse ? "Shop/Btn_selectOn/Image" : "Shop/Btn_selectOff/Image");
    return;
  }
  const Unlock unlock = RowUnlock(row);
  // These type numbers are not VozedOvud's: type 1 is a video here but coins there. A value other
  // than 0, 1 or 2 counts as a chest prize.
  switch (unlock.type) {
    case 0:
      Btn_coinGet->gameObject()->SetActive(true);
      this->template ViewComponent<rb::Text>("Btn_coinGet/price")->text =
          std::to_string(unlock.price);
      break;
    case 1:
      Btn_videoGet->gameObject()->SetActive(true);
      break;
    case 2:
      Text_turntable->gameObject()->SetActive(true);
      Text_turntable->sprite = LocalisedSprite("Shop/Text_turntable");
      break;
    default:  // won from a key chest
      Text_turntable->gameObject()->SetActive(true);
      Text_turntable->sprite = LocalisedSprite("Shop/Text_turntable_Box");
      break;
  }
}

template <class M>
void UI_Shop_CtrlT<M>::ShowOwnership(bool owned) {
  this->View("Root_isGet/NoGetTips")->SetActive(!owned);
  this->View("Root_isGet/YesGetTips")->SetActive(owned);
}

// Places the banner again without the interstitial that ShowAdverts also asks for. ShowBanner does
// not look at isOpenAd, so the check is made here.
template <class M>
void UI_Shop_CtrlT<M>::updateBanner(const std::string&, const std::any&) {
  if (MyGamemanager::isOpenAd) ShowBanner();
}

template <class M>
void UI_Shop_CtrlT<M>::On_Btn_ball() {
  // A tap on the open tab does nothing, not even a click sound.
  if (isBall) return;
  // Set before drawing, because the lock list, price and saved row are looked up by isBall. Each
  // tab keeps its own index, so coming back shows the row the player left.
  isBall = true;
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  ShowRowMessage(ballIndex);
  EventMgr::Instance()->Emit(M::EventNames::updateBall, std::any(std::string(M::EventNames::value_OpenBall)));
  ShowTabSprites();
}

template <class M>
void UI_Shop_CtrlT<M>::On_Btn_skyBox() {
  if (!isBall) return;
  isBall = false;
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  ShowRowMessage(skyBoxIndex);
  // Opening is announced with a string, as for balls; an int on this event means a sky row to
  // preview.
  if constexpr (kPreviewsSkies) {
    EventMgr::Instance()->Emit(M::EventNames::updateSkyBox, std::any(std::string(M::EventNames::value_OpenSky)));
  }
  ShowTabSprites();
}

template <class M>
void UI_Shop_CtrlT<M>::ShowTabSprites() {
  const std::string on = this->updateSprite(std::string(M::kImageFolder) + "UI_Shop/SelectOn");
  const std::string off = this->updateSprite(std::string(M::kImageFolder) + "UI_Shop/SelectOff");
  this->template ViewComponent<rb::Image>("Btn_ball")->sprite = isBall ? on : off;
  this->template ViewComponent<rb::Image>("Btn_skyBox")->sprite = isBall ? off : on;
}

// Steps back and wraps: in a 10-row tab, row 4 leads to 3 and row 0 to 9. Assigning to ShownRow()
// changes the open tab's index and not the save record, so the row is previewed without being put
// in use.
template <class M>
void UI_Shop_CtrlT<M>::On_Btn_last() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  ShownRow() = PreviousRow(ShownRow(), TabRows());
  PreviewShownRow();
  ShowRowMessage(ShownRow());
}

// The mirror of On_Btn_last: in a 10-row tab, row 9 leads to 0. A one-row tab stays on row 0.
template <class M>
void UI_Shop_CtrlT<M>::On_Btn_next() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  ShownRow() = NextRow(ShownRow(), TabRows());
  PreviewShownRow();
  ShowRowMessage(ShownRow());
}

// Does not check ownership itself; it relies on the select button being shown only for owned rows.
template <class M>
void UI_Shop_CtrlT<M>::On_Btn_select() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  auto& saves = M::SaveManager::Instance();
  if (isBall) {
    // Choosing a ball of one's own ends a running skin trial.
    M::CommonState::Instance().isSkinTrial = false;
    saves.setBallIndex(ballIndex);
  } else {
    saves.setSkyboxIndex(skyBoxIndex);
  }
  // Drawn after the index is set, because the button's state comes from comparing the row with the
  // saved one; drawn earlier, the row would still be offered.
  ShowRowMessage(ShownRow());
  saves.SaveToLocal();
}

// Relies on the coin button being visible only for coin-priced rows, as it does not look at the
// unlock type.
template <class M>
void UI_Shop_CtrlT<M>::On_Btn_coinGet() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  auto& saves = M::SaveManager::Instance();
  const int price = RowUnlock(ShownRow()).price;
  // An exact balance is enough: at a price of 300, 300 coins buy the row and leave 0, while 299
  // bring up the "no coins" tips and change nothing.
  if (saves.Coin() < price) {
    ShopTraits<M>::PurchaseTips(*this, false);
    return;
  }
  saves.setCoin(saves.Coin() - price);
  OwnShownRow();
  // Needed after OwnShownRow, to replace the coin button with the state of an owned row.
  ShowRowMessage(ShownRow());
  ShowCoins();
  ShopTraits<M>::PurchaseTips(*this, true);
}

// The row is granted in the callback and not on the tap. ShownRow() is read when the callback
// runs, so the row on view at that moment is the one granted. The balance is untouched, so the
// coins are not redrawn.
template <class M>
void UI_Shop_CtrlT<M>::On_Btn_videoGet() {
  GrantByRewardedVideo(*this, [this] {
    M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
    OwnShownRow();
    ShowRowMessage(ShownRow());
  });
}

template <class M>
void UI_Shop_CtrlT<M>::On_Btn_return() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  using E = typename M::EventNames;
  EventMgr* events = EventMgr::Instance();
  const auto& saves = M::SaveManager::Instance();
  // Undoes a preview: with ball 2 in use and ball 5 on view, 2 is sent so that listeners return to
  // it. This goes out before the closing string, and both go out before the screen closes.
  if (saves.ballIndex() != ballIndex) events->Emit(E::updateBall, std::any(saves.ballIndex()));
  events->Emit(E::updateBall, std::any(std::string(E::value_CloseBall)));
  if constexpr (kPreviewsSkies) {
    if (saves.skyboxIndex() != skyBoxIndex) events->Emit(E::updateSkyBox, std::any(saves.skyboxIndex()));
    events->Emit(E::updateSkyBox, std::any(std::string(E::value_CloseSky)));
  }
  ReturnToMain();
}

// Uses no member of the screen after CloseScreen, so it does not matter whether the screen is
// destroyed at once or later; keep that when adding steps.
template <class M>
void UI_Shop_CtrlT<M>::ReturnToMain() {
  CloseScreen(*this);
  M::ScreenManager::Instance()->ShowUIView("UI_Main");
}

// The shop stays open, and coins gained meanwhile appear when updateProperty is emitted.
template <class M>
void UI_Shop_CtrlT<M>::On_Btn_addCoin() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  M::ScreenManager::Instance()->ShowUIView("UI_AddCoin");
}

void UI_Shop_Ctrl_Tessel::ResetText() {
  SetLabelImages<TesselMode>(*this, {{"Btn_videoGet/Video", "Shop/Btn_videoGet/Video"}});
}

void UI_Shop_Ctrl_Tessel::OnOpen() {
  // Balls only, and the level's ball preview needs no start here.
  Common_Tessel::Instance().isNewProperty = false;
  ReadBalls();
  ShowCoins();
  // Set directly instead of through On_Btn_ball, so opening plays no click and sends no
  // updateBall. The sky table is not loaded here, so isBall has to be true before the row is
  // drawn.
  isBall = true;
  ballIndex = ShownFromSaved(GameLocalMgr_Tessel::Instance().ballIndex(), ballConfig.size(), "ballIndex");
  ShowRowMessage(ballIndex);
  ShowAdverts();
}

void UI_Shop_Ctrl_Tessel::ReturnToMain() {
  // The main screen then skips its level fade.
  if (rb::Transform* main = transform().parent() ? transform().parent()->Find("UI_Main") : nullptr) {
    if (auto* screen = main->gameObject()->GetComponent<UI_Main_Ctrl_Tessel>()) screen->isComeFromShop = true;
  }
  // Comes last because it shows the main screen, which should find isComeFromShop already set.
  UI_Shop_CtrlT::ReturnToMain();
}

// The template bodies are in this .cpp, so each mode has to be instantiated here for its screen
// class to link.
template class UI_Shop_CtrlT<DidUdivMode>;
template class UI_Shop_CtrlT<TesselMode>;
template class UI_Shop_CtrlT<VozedOvudMode>;

RB_REGISTER_COMPONENT(UI_Shop_Ctrl);
RB_REGISTER_COMPONENT(UI_Shop_Ctrl_Tessel);
RB_REGISTER_COMPONENT(UI_Shop_Ctrl_Water);
