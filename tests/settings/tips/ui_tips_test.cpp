// The shipped tips screens of the three modes as sub-views: the label of each tip, how
// far and how long it flies, and that every label removes itself.
#include <gtest/gtest.h>

#include <optional>

#include "services/screens/screen_fixture.h"
#include "services/screen_kit/ui_tips_ctrl.h"

namespace screens_test {
namespace {

// Adds the tips controller's type to a mode's case, which lets the fixture reach that controller's
// own TipsEnum.
template <class M, class Mgr, class Ctrl>
struct TipsCase : ModeCase<M, Mgr> {
  using Tips = Ctrl;
};

// Loads the tips layout and the language but opens nothing; each test asks for its tips through
// ShowTip.
template <class Case>
class TipsScreen : public SceneWithCanvas {
 protected:
  using M = typename Case::Mode;
  using Tips = typename Case::Tips;
  using TipsEnum = typename Tips::TipsEnum;

  void SetUp() override {
    SceneWithCanvas::SetUp();
    resources.CopyShipped(std::string(M::kResourcePrefix) + std::string(M::kScreenFolder) + "UI_Tips.prefab.json");
    LoadLanguage<M>(LanguageType::English);
    manager = Case::Manager::Instance();
    manager->init();
  }
  // The localised sprite of a key, made to exist.
  std::string SpriteOf(const std::string& key) {
    const auto value = M::LocalizationManager::Instance()->GetValueByKey(key);
    const std::string sprite = std::string(M::kResourcePrefix) + std::string(M::kImageFolder) + value.value();
    resources.Sprite(sprite);
    return sprite;
  }
  // The type is set after the sub-view is created and before the next frame runs, and the tests
  // look at the label after that frame. Returns null if the view is missing or of another class.
  Tips* ShowTip(TipsEnum type) {
    auto* tips = dynamic_cast<Tips*>(manager->ShowSubView("UI_Tips", nullptr));
    if (tips) tips->curType = type;
    return tips;
  }
  static float LabelY(Tips* tips) { return tips->TipsImg->transform().localPosition().y; }

  typename Case::Manager* manager = nullptr;
};

using AllModes = ::testing::Types<TipsCase<DidUdivMode, UIMgr, UI_Tips_Ctrl>,
                                  TipsCase<VozedOvudMode, UIMgr_Water, UI_Tips_Ctrl_Water>,
                                  TipsCase<TesselMode, UIMgr_Tessel, UI_Tips_Ctrl_Tessel>>;
TYPED_TEST_SUITE(TipsScreen, AllModes);

TYPED_TEST(TipsScreen, EachTipShowsItsLabelFliesAndRemovesItself) {
  using TipsEnum = typename TestFixture::TipsEnum;
  struct Case {
    TipsEnum type;
    std::optional<std::string> key;  // none: the layout's sprite stays
    float endY;
    float seconds;
  };
  // Pickup tips rise to 500 in 0.5 s, shop tips to 150 in 0.8 s. The value 9 stands for a type
  // without a label of its own: it moves like a shop tip.
  const Case cases[] = {
      {TipsEnum::getKey, "Tips/eatKey", 500, 0.5f},       {TipsEnum::getCoin, "Tips/eatCoin", 500, 0.5f},
      {TipsEnum::getHp, "Tips/eatResetBall", 500, 0.5f},  {TipsEnum::yesGet, "Tips/shop_yesGet", 150, 0.8f},
      {TipsEnum::noCoin, "Tips/shop_noGet", 150, 0.8f},   {static_cast<TipsEnum>(9), std::nullopt, 150, 0.8f},
  };
  constexpr float kDt = 0.02f;
  for (const Case& c : cases) {
    const std::string sprite = c.key ? this->SpriteOf(*c.key) : "";
    auto* tips = this->ShowTip(c.type);
    ASSERT_NE(tips, nullptr);
    // The Ref turns false once the object is destroyed, while the plain tips pointer would dangle,
    // so the Ref is tested before tips is used again.
    rb::Ref<rb::GameObject> screen = tips->gameObject();
    this->Frames(1, kDt);
    EXPECT_TRUE(tips->TipsImg->gameObject()->activeSelf());
    EXPECT_FALSE(tips->TipsText->gameObject()->activeSelf());
    EXPECT_EQ(tips->TipsImg->sprite, sprite) << c.endY;
    // Stops two frames short of the end. For 0.5 s that is 25 - 3 = 22 frames after the first,
    // 0.46 s in all; at an even speed the label is then at 460, between the limits of 450 and 500.
    // Four more frames reach 0.54 s, past the end.
    this->Frames(static_cast<int>(c.seconds / kDt) - 3, kDt);
    ASSERT_TRUE(screen) << "gone early: " << static_cast<int>(c.type);
    EXPECT_GT(this->LabelY(tips), c.endY * 0.9f);
    EXPECT_LT(this->LabelY(tips), c.endY);
    this->Frames(4, kDt);
    EXPECT_FALSE(screen) << "still there: " << static_cast<int>(c.type);
  }
}

// Four frames of 0.1 s leave the text in place at 0.4 s, and three more take it to 0.7 s, past its
// half second. The gap on both sides keeps rounding from deciding the result.
TYPED_TEST(TipsScreen, ATextTipStaysPutAndGoesAfterHalfASecond) {
  auto* tips = this->ShowTip(TestFixture::TipsEnum::textTips);
  rb::Ref<rb::GameObject> screen = tips->gameObject();
  this->Frames(1, 0.1f);
  EXPECT_TRUE(tips->TipsText->gameObject()->activeSelf());
  EXPECT_FALSE(tips->TipsImg->gameObject()->activeSelf());
  this->Frames(3, 0.1f);
  ASSERT_TRUE(screen);
  EXPECT_FLOAT_EQ(this->LabelY(tips), 0);
  this->Frames(3, 0.1f);
  EXPECT_FALSE(screen);
}

TYPED_TEST(TipsScreen, TwoQuickPickupsShowTwoLabelsThatGoOnTheirOwn) {
  rb::Ref<rb::GameObject> first = this->ShowTip(TestFixture::TipsEnum::getCoin)->gameObject();
  // The second tip starts 0.2 s after the first. Seventeen frames later the first has lived 0.54 s
  // and is gone, while the second is at 0.34 s; ten more bring the second to 0.54 s.
  this->Frames(10, 0.02f);
  rb::Ref<rb::GameObject> second = this->ShowTip(TestFixture::TipsEnum::getKey)->gameObject();
  // Both views exist at once, so a second request must create a new view instead of reusing the
  // one in flight.
  EXPECT_EQ(this->ChildrenNamed(this->template ScreenParent<typename TestFixture::M>(), "UI_Tips"), 2);
  this->Frames(17, 0.02f);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  this->Frames(10, 0.02f);
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace screens_test
