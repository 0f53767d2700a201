/*
 * Drives the launcher screen, from its button messages to the loading of a mode's scene. Awake
 * binds the buttons and settles SDK, language and debug panel; OnEnable then asks for adverts,
 * loads the three save records and brings texts, lock and layout up to date. The save managers are
 * the shared state: the level texts, the lock and the debug panel all work on their OutLevel, so
 * code that changes a record ends in checkLockUI to redraw. Mode buttons finish in EnterMode, the
 * second mode's after a lock check.
 */
#include "frame/launcher/my_ui_main.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/my_gamemanager.h"
#include "frame/launch/clear_game_data.h"
#include "frame/launcher/mode_entry.h"
#include "platform/app/app.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "sdk/ad/nx_ad_manager.h"
#include "sdk/ad/nx_ad_parame.h"
#include "sdk/core/nx_constant.h"
#include "sdk/core/nx_utils.h"
#include "sdk/core/plat_utils.h"
#include "services/localization/localization_mgr.h"
#include "services/save/game_local_mgr.h"
#include "base/debugger.h"

RB_REGISTER_COMPONENT(My_UI_Main);

namespace {

// These captions are also the state of the debug panel's toggle: Btn_ControlSelectLevelUI compares
// the text on screen with them, so the layout's starting caption must match one of the two
// exactly.
constexpr const char* kCaptionShown = "收起";
constexpr const char* kCaptionHidden = "展开";

// A layout member the step needs; a layout that lacks it is a content error.
template <class T>
T& Need(const rb::Ref<T>& member, const char* name) {
  if (!member) throw std::runtime_error(std::string("My_UI_Main: the launcher layout does not assign '") + name + "'");
  return *member;
}

// An unassigned member throws through Need, with its name in the message, instead of being
// skipped.
void SetActive(const rb::Ref<rb::GameObject>& member, const char* name, bool active) {
  Need(member, name).SetActive(active);
}

// A whole number the way the debug panel accepts it: optional blanks around an
// optionally signed run of digits.
std::optional<int> ParseLevel(std::string_view text) {
  // The parameter is unsigned char because std::isspace is undefined for negative values, which a
  // plain char can hold for non-ASCII input.
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars takes a minus sign but no plus, so "+7" is cut to "7". "+-7" and a lone "+" keep
  // their plus and are refused below.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text: "12a" stops at the "a" and is refused, as are blank
  // input and a value too large for int.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

enum class HomeAdverts { None, Android, MiniGame };

// A real Android or WeChat platform decides first; testRunPlatform counts only in debug, where it
// picks which platform's adverts to try. Whatever matches neither gets no home adverts.
HomeAdverts HomeAdvertsOfPlatform() {
  if (PlatUtils::isAndroid()) return HomeAdverts::Android;
  if (PlatUtils::isWechat()) return HomeAdverts::MiniGame;
  if (PlatUtils::isDebug()) {
    switch (MyGamemanager::testRunPlatform) {
      case TestRunPlatform::Android: return HomeAdverts::Android;
      case TestRunPlatform::WeChatSmallGame: return HomeAdverts::MiniGame;
      case TestRunPlatform::NUll: return HomeAdverts::None;
    }
  }
  return HomeAdverts::None;
}

// `screen` is nullptr once the launcher is gone: what would sit on it (widgets, icon)
// is left out, the rest still shows.
void ShowHomeAdverts(rb::GameObject* screen) {
  switch (HomeAdvertsOfPlatform()) {
    case HomeAdverts::Android:
      if (screen) {
        if (MyGamemanager::language == MyLanguage::Chinese) {
          NxUtils::showPrivacyWidget(NxAdParame(screen, -1, -1, 0, 400));
        }
        NxUtils::showMoreGamesWidget(NxAdParame(screen, 0, 900, -1, -1, 0.8f));
        NxAdManager::showNativeIconAd(NxAdParame(screen, 0, 650, -1, -1));
      }
      NxAdManager::showBannerAd(NxAdLocation::Home);
      break;
    case HomeAdverts::MiniGame:
      NxAdManager::showBannerAd(NxAdLocation::Home);
      NxAdManager::showCustomAd(NxAdParame(1, false));
      NxAdManager::showCustomAd(NxAdParame(2, false));
      break;
    case HomeAdverts::None:
      break;
  }
}

// The total is fixed text and does not limit the level: 31 gives "31/100".
std::string LevelText(int outLevel) { return std::to_string(outLevel) + "/100"; }

}  // namespace

// Each string equals its member's name, and Need and SetActive report the same names, so an error
// message points straight at the layout entry to look for.
void My_UI_Main::Fields(rb::FieldVisitor& v) {
  v.Field("tipModeIsLockUI", tipModeIsLockUI);
  v.Field("selectLevelUI", selectLevelUI);
  v.Field("didUdivLevelTex", didUdivLevelTex);
  v.Field("vozedOvudLevelTex", vozedOvudLevelTex);
  v.Field("vozedOvudLevelTex2", vozedOvudLevelTex2);
  v.Field("tesselBallLevelTex", tesselBallLevelTex);
  v.Field("selectLevel_DidUdiv_text", selectLevel_DidUdiv_text);
  v.Field("selectLevel_VozedOvud_text", selectLevel_VozedOvud_text);
  v.Field("selectLevel_Tessel_text", selectLevel_Tessel_text);
  v.Field("checkLockMode_lockPanel", checkLockMode_lockPanel);
  v.Field("checkLockMode_unlockPanel", checkLockMode_unlockPanel);
  v.Field("btn_ControlSelectLevel_Text", btn_ControlSelectLevel_Text);
  v.Field("onlyVozedOvudModeObj", onlyVozedOvudModeObj);
  v.Field("allActiveModeObj", allActiveModeObj);
}

void My_UI_Main::Awake() {
  // Maps each click message to its handler. A new button needs a row here, with the name spelled
  // as the layout sends it.
  const std::pair<const char*, void (My_UI_Main::*)()> handlers[] = {
      {"Btn_DidUdiv", &My_UI_Main::Btn_DidUdiv},
      {"Btn_VozedOvud", &My_UI_Main::Btn_VozedOvud},
      {"Btn_TesselBall", &My_UI_Main::Btn_TesselBall},
      {"Btn_TesselLockUI_Close", &My_UI_Main::Btn_TesselLockUI_Close},
      {"Btn_Sure_SelectDidUdivLevel", &My_UI_Main::Btn_Sure_SelectDidUdivLevel},
      {"Btn_Sure_SelectVozedOvudLevel", &My_UI_Main::Btn_Sure_SelectVozedOvudLevel},
      {"Btn_Sure_SelectTesselLevel", &My_UI_Main::Btn_Sure_SelectTesselLevel},
      {"Btn_FennMode_Select_VozedOvud", &My_UI_Main::Btn_FennMode_Select_VozedOvud},
      {"Btn_MarshMode_Select_Tessel", &My_UI_Main::Btn_MarshMode_Select_Tessel},
      {"Btn_ControlSelectLevelUI", &My_UI_Main::Btn_ControlSelectLevelUI},
  };
  for (auto [name, handler] : handlers) {
    // The handler is captured by value because the table is local to Awake, while the registered
    // callback runs later. The message's argument is not used.
    RegisterMessage(name, [this, handler](const std::string&) { (this->*handler)(); });
  }

  initAdCompent();
  ClearGameDataIfTestAsks();
  // In debug the language set elsewhere stays. Otherwise the device decides, and a language
  // outside both lists also leaves the current setting as it is.
  if (!PlatUtils::isDebug()) {
    const std::string device = rb::App::DeviceLanguage();
    if (device == "Chinese" || device == "ChineseSimplified" || device == "ChineseTraditional") {
      MyGamemanager::language = MyLanguage::Chinese;
    } else if (device == "English" || device == "Unknown") {
      MyGamemanager::language = MyLanguage::English;
    }
  }
  const bool showSelect = MyGamemanager::isShowSelectLevelBtn;
  SetActive(selectLevelUI, "selectLevelUI", showSelect);
  // The caption sits inside the toggle button, so its parent is switched to show or hide the whole
  // button together with the panel.
  rb::Transform* toggle = Need(btn_ControlSelectLevel_Text, "btn_ControlSelectLevel_Text").transform().parent();
  if (toggle) toggle->gameObject()->SetActive(showSelect);
}

// The records must be loaded before the lock and the texts are worked out from them.
// checkShowGameMode comes last and touches only the choice between the two layouts.
void My_UI_Main::OnEnable() {
  showAd();
  intiGameData();
  checkLockUI();
  checkShowGameMode();
}

void My_UI_Main::initAdCompent() {
  // The flag lives in MyGamemanager, not in this screen, so a later launcher screen in the same
  // process returns here and does not start the SDK again.
  if (!MyGamemanager::isOpenAd || MyGamemanager::isHasInitAD) return;
  rb::GameObject* holder = rb::GameObject::Find("NxUtilsPar");
  if (!holder) throw std::runtime_error("My_UI_Main: the launcher scene has no object \"NxUtilsPar\"; the SDK cannot start");
  // The holder has to outlive the launcher scene, since the adverts and the SDK are still used
  // after a mode's scene has loaded.
  rb::DontDestroyOnLoad(holder);
  rb::Transform* sdk = holder->transform().Find("NxUtils");
  if (!sdk) throw std::runtime_error("My_UI_Main: \"NxUtilsPar\" has no child \"NxUtils\"; the SDK cannot start");
  sdk->gameObject()->SetActive(true);
  // Set last: if a lookup above throws, the flag stays false and the next Awake tries again.
  MyGamemanager::isHasInitAD = true;
}

void My_UI_Main::showAd() {
  if (!MyGamemanager::isOpenAd) return;
  // Server init may come after the player has left the launcher (the host platform
  // waits for its server); the menu beneath then still gets its banner.
  NxUtils::registerServerInitEvent([self = rb::Ref<My_UI_Main>(this)] {
    Debugger::Log("My_UI_Main: 组件初始化成功：开始展示广告！");
    ShowHomeAdverts(self ? self->gameObject() : nullptr);
  });
}

// All three records are read before ReFlashMainUI at the end, which takes each mode's OutLevel
// from them.
void My_UI_Main::intiGameData() {
  GameLocalMgr::Instance().GetFromLocal();
  GameLocalMgr_Water::Instance().GetFromLocal();
  GameLocalMgr_Tessel::Instance().GetFromLocal();
  AddManager<LocalizationMgr>();
  AddManager<LocalizationMgr_Water>();
  AddManager<LocalizationMgr_Tessel>();
  ReFlashMainUI();
}

void My_UI_Main::ReFlashMainUI() {
  Need(didUdivLevelTex, "didUdivLevelTex").text = LevelText(GameLocalMgr::Instance().OutLevel());
  const std::string vozedOvud = LevelText(GameLocalMgr_Water::Instance().OutLevel());
  Need(vozedOvudLevelTex, "vozedOvudLevelTex").text = vozedOvud;
  Need(vozedOvudLevelTex2, "vozedOvudLevelTex2").text = vozedOvud;
  Need(tesselBallLevelTex, "tesselBallLevelTex").text = LevelText(GameLocalMgr_Tessel::Instance().OutLevel());
}

// The deciding record belongs to the other mode: in Fennling the Tessel level opens VozedOvud, in
// the other product the Water level opens Tessel. An OutLevel of 30 is still locked, 31 is open.
bool My_UI_Main::SecondModeLocked() const {
  if (MyGamemanager::curGame == CurGame::Fennling) {
    GameLocalMgr_Tessel::Instance().GetFromLocal();
    return GameLocalMgr_Tessel::Instance().OutLevel() <= kLockedUpToLevel;
  }
  GameLocalMgr_Water::Instance().GetFromLocal();
  return GameLocalMgr_Water::Instance().OutLevel() <= kLockedUpToLevel;
}

// The two panels are set as opposites, so exactly one look is active. The texts are redrawn too,
// because SecondModeLocked has just reloaded a record.
void My_UI_Main::checkLockUI() {
  const bool locked = SecondModeLocked();
  SetActive(checkLockMode_lockPanel, "checkLockMode_lockPanel", locked);
  SetActive(checkLockMode_unlockPanel, "checkLockMode_unlockPanel", !locked);
  ReFlashMainUI();
}

void My_UI_Main::checkShowGameMode() {
  if (MyGamemanager::curGame != CurGame::MarshDasher) return;
  // 1 selects the VozedOvud-only layout and -1 the one with every mode. Any other value leaves
  // both objects as the scene has them.
  switch (NxUtils::getConfigIntValue("showPattern", -1)) {
    case 1:
      SetActive(onlyVozedOvudModeObj, "onlyVozedOvudModeObj", true);
      SetActive(allActiveModeObj, "allActiveModeObj", false);
      break;
    case -1:
      SetActive(onlyVozedOvudModeObj, "onlyVozedOvudModeObj", false);
      SetActive(allActiveModeObj, "allActiveModeObj", true);
      break;
    default:
      break;
  }
}

// The result of EnterMode is dropped in these three: if the scene is missing, it logs a warning
// and the launcher simply stays up.
void My_UI_Main::Btn_DidUdiv() { EnterMode(kDidUdivEntry); }
void My_UI_Main::Btn_VozedOvud() { EnterMode(kVozedOvudEntry); }
void My_UI_Main::Btn_TesselBall() { EnterMode(kTesselEntry); }

bool My_UI_Main::StopWhileLocked(int outLevel) {
  const bool locked = outLevel <= kLockedUpToLevel;
  // Set in both directions, so a tip left open from an earlier press is taken down once the mode
  // is unlocked.
  SetActive(tipModeIsLockUI, "tipModeIsLockUI", locked);
  return locked;
}

void My_UI_Main::Btn_FennMode_Select_VozedOvud() {
  // The record is read again at the press, so the decision rests on the saved level and not on the
  // panel look drawn earlier. This is the same record SecondModeLocked uses for Fennling.
  GameLocalMgr_Tessel::Instance().GetFromLocal();
  if (StopWhileLocked(GameLocalMgr_Tessel::Instance().OutLevel())) return;
  Btn_VozedOvud();
}

void My_UI_Main::Btn_MarshMode_Select_Tessel() {
  // The mirror case for MarshDasher: progress in VozedOvud, kept in the Water record, opens
  // Tessel.
  GameLocalMgr_Water::Instance().GetFromLocal();
  if (StopWhileLocked(GameLocalMgr_Water::Instance().OutLevel())) return;
  Btn_TesselBall();
}

void My_UI_Main::Btn_TesselLockUI_Close() { SetActive(tipModeIsLockUI, "tipModeIsLockUI", false); }

// The template is defined here and not in the header because its three instantiations are all in
// this file. The handler name serves only the error message.
template <class SaveManager>
void My_UI_Main::SelectLevel(const rb::InputField& field, const char* handler) {
  const std::string& typed = field.text();
  const std::optional<int> level = ParseLevel(typed);
  if (!level) {
    Debugger::LogError(std::string("My_UI_Main.") + handler + ": \"" + typed + "\" is not a whole number; the level stays");
    return;
  }
  auto& save = SaveManager::Instance();
  // Loading first means SaveToLocal writes the new level into the current record and not over it
  // with older values.
  save.GetFromLocal();
  // Typing -1 changes and saves nothing, but still reloads the record and refreshes the screen.
  if (*level != -1) {
    save.setOutLevel(*level);
    save.SaveToLocal();
  }
  // The typed level may cross the lock limit: 31 for the deciding mode opens the second mode's
  // button at once.
  checkLockUI();
}

void My_UI_Main::Btn_Sure_SelectDidUdivLevel() {
  SelectLevel<GameLocalMgr>(Need(selectLevel_DidUdiv_text, "selectLevel_DidUdiv_text"), "Btn_Sure_SelectDidUdivLevel");
}
void My_UI_Main::Btn_Sure_SelectVozedOvudLevel() {
  SelectLevel<GameLocalMgr_Water>(Need(selectLevel_VozedOvud_text, "selectLevel_VozedOvud_text"),
                                  "Btn_Sure_SelectVozedOvudLevel");
}
void My_UI_Main::Btn_Sure_SelectTesselLevel() {
  SelectLevel<GameLocalMgr_Tessel>(Need(selectLevel_Tessel_text, "selectLevel_Tessel_text"), "Btn_Sure_SelectTesselLevel");
}

void My_UI_Main::Btn_ControlSelectLevelUI() {
  rb::Text& caption = Need(btn_ControlSelectLevel_Text, "btn_ControlSelectLevel_Text");
  // The caption names the action the next press performs, so the "hidden" caption means the panel
  // is to be opened now. A caption that matches neither constant changes nothing.
  if (caption.text == kCaptionHidden) {
    caption.text = kCaptionShown;
    SetActive(selectLevelUI, "selectLevelUI", true);
  } else if (caption.text == kCaptionShown) {
    caption.text = kCaptionHidden;
    SetActive(selectLevelUI, "selectLevelUI", false);
  }
}
