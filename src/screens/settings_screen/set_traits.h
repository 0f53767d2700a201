// What the settings screen does differently by mode. DidUdiv's are the primary
// template. VozedOvud labels its icons, stores the record only when a switch
// changes, places its adverts without the "oppo" shift, fits its panel to narrow
// screens and sends no "updateBanner" when it goes.
#pragma once

#include "services/event/event_mgr.h"
#include "services/screen_kit/fit_to_width.h"
#include "services/screen_kit/label_images.h"
#include "services/mode/mode_traits.h"

template <class M>
struct SetTraits {
  static constexpr bool kSavesOnRefresh = true;
  static constexpr bool kShiftsOnOppo = true;
  static void Labels(UI_ctrlT<M>& screen) {
    SetLabelImages<M>(screen, {{"Image_Bg/SettingTips", "Set/SettingTips"},
                               {"Image_Bg/Text_Music", "Set/Text_Music"},
                               {"Image_Bg/Text_Sound", "Set/Text_Sound"},
                               {"Image_Bg/Text_Haptic", "Set/Text_Haptic"}});
  }
  static void AfterAdverts(UI_ctrlT<M>&) {}
  // The screen beneath shows its banner again.
  static void Closed() { EventMgr::Instance()->Emit(M::EventNames::updateBanner); }
};

template <>
struct SetTraits<VozedOvudMode> {
  using M = VozedOvudMode;
  static constexpr bool kSavesOnRefresh = false;
  static constexpr bool kShiftsOnOppo = false;
  static void Labels(UI_ctrlT<M>& screen) {
    SetLabelImages<M>(screen, {{"Image_Bg/SettingTips", "Set/SettingTips"},
                               {"Image_Bg/Music_Icon/Image", "Set/Text_Music"},
                               {"Image_Bg/Sound_Icon/Image", "Set/Text_Sound"},
                               {"Image_Bg/Haptic_Icon/Image", "Set/Text_Haptic"}});
  }
  static void AfterAdverts(UI_ctrlT<M>& screen) { FitPanelToWidth(*screen.gameObject(), *screen.View("Image_Bg")); }
  static void Closed() {}
};
