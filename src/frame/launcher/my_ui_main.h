// The launcher screen of both products' launcher scenes: starts the publishing SDK
// once per process, shows the home adverts, shows each mode's level, keeps the second
// mode locked until the other has passed level 30, offers a debug level select, and
// loads the mode the player picks (with its gravity).
//
// The widgets are assigned in the launcher layout; its buttons send their handler's
// name as click message to this screen's object.
#pragma once

#include "frame/launch/add_manager.h"
#include "platform/scene/component.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

class My_UI_Main final : public rb::Behaviour {
  RB_COMPONENT(My_UI_Main)

 public:
  // The second mode stays locked while the other mode's OutLevel is at most this.
  static constexpr int kLockedUpToLevel = 30;

  // Message panel: the chosen mode is still locked.
  rb::Ref<rb::GameObject> tipModeIsLockUI;
  // Debug level-select panel.
  rb::Ref<rb::GameObject> selectLevelUI;
  // Level progress per mode (VozedOvud is shown in two places).
  rb::Ref<rb::Text> didUdivLevelTex, vozedOvudLevelTex, vozedOvudLevelTex2, tesselBallLevelTex;
  // Level numbers typed in the debug panel.
  rb::Ref<rb::InputField> selectLevel_DidUdiv_text, selectLevel_VozedOvud_text, selectLevel_Tessel_text;
  // Locked and unlocked look of the second mode's button.
  rb::Ref<rb::GameObject> checkLockMode_lockPanel, checkLockMode_unlockPanel;
  // Caption of the debug panel's toggle; its parent object is the toggle button.
  rb::Ref<rb::Text> btn_ControlSelectLevel_Text;
  // MarshDasher's two layouts: VozedOvud alone, or every mode.
  rb::Ref<rb::GameObject> onlyVozedOvudModeObj, allActiveModeObj;

  void Fields(rb::FieldVisitor& v) override;

  // Mode buttons: gravity, mode, then the mode's scene.
  void Btn_DidUdiv();
  void Btn_VozedOvud();
  void Btn_TesselBall();
  // The second mode's button of each product, checked against the lock first.
  void Btn_FennMode_Select_VozedOvud();
  void Btn_MarshMode_Select_Tessel();
  void Btn_TesselLockUI_Close();
  // Debug panel: set the typed level as the mode's OutLevel (-1: keep it).
  void Btn_Sure_SelectDidUdivLevel();
  void Btn_Sure_SelectVozedOvudLevel();
  void Btn_Sure_SelectTesselLevel();
  void Btn_ControlSelectLevelUI();

  template <class T>
  T* AddManager() {
    return ::AddManager<T>(*this);
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void initAdCompent();
  void showAd();
  void intiGameData();
  void ReFlashMainUI();
  void checkLockUI();
  void checkShowGameMode();

  // Reloads the record that decides the second mode's lock; true while it is locked.
  bool SecondModeLocked() const;
  // Shows the lock tip and returns true while the mode behind `outLevel` is locked.
  bool StopWhileLocked(int outLevel);
  template <class SaveManager>
  void SelectLevel(const rb::InputField& field, const char* handler);
};
