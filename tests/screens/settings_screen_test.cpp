// DidUdiv's settings screen on the shipped layout, opened from the main screen: each
// switch reaches the save record and the sound manager at once, the knobs show the
// record, and closing gives the main screen its banner back.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screen_flow.h"
#include "screens/main/ui_main_ctrl.h"
#include "screens/settings_screen/ui_set_ctrl.h"

namespace screen_flow {
namespace {

class SettingsScreenTest : public ScreenFlowTest {
 protected:
  void OpenSettings() {
    Show<UI_Main_Ctrl>("UI_Main");
    Frame();
    Tap("UI_Main/Btn_Set");
    Frame();
  }
  static rb::Transform& Knob(const std::string& button) { return Widget("UI_Set/Image_Bg/" + button + "/state")->transform(); }
  // The knob's look: right with the on sprite, or left with the off sprite.
  static void ExpectKnob(const std::string& button, bool on) {
    rb::Transform& knob = Knob(button);
    EXPECT_EQ(knob.gameObject()->GetComponent<rb::Image>()->sprite,
              on ? "UGUI/UI_Images/UI_Set/SwitchOn" : "UGUI/UI_Images/UI_Set/SwitchOff")
        << button;
    EXPECT_EQ(rb::Vec2(knob.localPosition()), rb::Vec2(on ? 70 : -70, 0)) << button;
  }
  static bool MusicHeard() { return !SoundMgr::Instance()->musicChannel()->mute(); }
  // Every effect channel muted or every one heard; anything else fails.
  static bool SoundHeard() {
    int heard = 0;
    for (int channel = 0; channel < SoundMgr::MAX_SOUNDS; ++channel) heard += !SoundMgr::Instance()->soundChannel(channel)->mute();
    EXPECT_TRUE(heard == 0 || heard == SoundMgr::MAX_SOUNDS) << heard << " effect channels heard";
    return heard > 0;
  }
};

TEST_F(SettingsScreenTest, EachSwitchIsStoredAndHeardAtOnceAndASecondTapRestoresIt) {
  struct Case {
    const char* button;
    bool SaveData::*field;
  };
  OpenSettings();
  EXPECT_TRUE(Logged("UI_Set_Ctrl_Start_1"));
  for (const Case& c : {Case{"Btn_music", &SaveData::isMusic}, Case{"Btn_sound", &SaveData::isSound},
                        Case{"Btn_haptic", &SaveData::isShake}}) {
    const std::string button = c.button;
    for (bool on : {false, true}) {
      Tap("UI_Set/Image_Bg/" + button);
      EXPECT_EQ(Stored().*c.field, on) << button;
      ExpectKnob(button, on);
      EXPECT_EQ(MusicHeard(), button != "Btn_music" || on) << button;
      EXPECT_EQ(SoundHeard(), button != "Btn_sound" || on) << button;
    }
  }
  EXPECT_TRUE(Logged("UI_Set: music muted, sound on"));
  EXPECT_TRUE(Logged("UI_Set: music on, sound muted"));
}

TEST_F(SettingsScreenTest, TheKnobsShowTheRecordWhenTheScreenOpens) {
  saves().setIsMusic(false);
  saves().setIsShake(false);
  OpenSettings();
  ExpectKnob("Btn_music", false);
  ExpectKnob("Btn_sound", true);
  ExpectKnob("Btn_haptic", false);
}

TEST_F(SettingsScreenTest, ClosingRemovesTheScreenAndGivesTheMainScreenItsBanner) {
  OpenSettings();
  auto& banners = Record("updateBanner");
  Tap("UI_Set/Image_Bg/Btn_close");
  Frame();
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  EXPECT_EQ(banners.size(), 1u);
}

TEST_F(SettingsScreenTest, OnTheOppoChannelThePanelSitsHigherWhenAdvertsAreOn) {
  PlatUtils::native_channel = "oppo";
  for (bool adverts : {false, true}) {
    if (adverts) StartAdverts();
    OpenSettings();
    EXPECT_EQ(Widget("UI_Set/Image_Bg")->GetComponent<rb::RectTransform>()->anchoredPosition(),
              adverts ? rb::Vec2(0, 250) : rb::Vec2(0, 40))
        << (adverts ? "adverts on" : "adverts off");
    screens().RemoveAllViews();
    Frame();
  }
}

}  // namespace
}  // namespace screen_flow
