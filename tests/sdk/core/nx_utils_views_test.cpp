// Placement, on-screen messages, widgets and the preview views of native adverts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "sdk/ad/native_ad_views.h"
#include "sdk/core/nx_overlay.h"
#include "sdk/sdk_test_support.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using nlohmann::json;

rb::GameObject* RectObject(const std::string& name, rb::GameObject* parent, rb::Vec2 size) {
  rb::GameObject* go = rb::GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->AddComponent<rb::RectTransform>()->sizeDelta = size;
  return go;
}

// Canvas corners: bottom-left and top-right.
std::pair<rb::Vec2, rb::Vec2> Corners(rb::GameObject* go) {
  auto c = rb::ui::PlacementOf(go).CanvasCorners();
  return {c[0], c[2]};
}

std::vector<rb::GameObject*> LiveChildren(rb::GameObject* parent, const std::string& name) {
  std::vector<rb::GameObject*> out;
  for (auto& child : parent->transform().children()) {
    // A destroyed object may still be listed among the children until a later frame, so marked
    // ones are left out.
    if (child->name() == name && !child->isDestroyMarked()) out.push_back(child.get());
  }
  return out;
}

void Click(rb::GameObject* view, const std::string& button) {
  // Presses the button directly, without input or hit testing, so it works even for a button that
  // is covered.
  view->transform().Find(button)->gameObject()->GetComponent<rb::Button>()->Press();
}

class NxUtilsViewsTest : public sdk_test::SdkTest {
 protected:
  void Start(json section = {{"is_more_game", true}, {"is_privacy", true}}) {
    WriteConfig(section);
    StartSdk();
    // Drops the start-up lines so that tests can match the exact list of what follows.
    logs.clear();
  }
};

TEST_F(NxUtilsViewsTest, SetNodeTransformPlacesByMarginsFromTheParentsEdges) {
  // -1 marks a margin as not given. On the 1080x1920 canvas the 200x100 node at scale 0.8 measures
  // 160x80, so top 900 puts its upper edge at 1920 - 900 = 1020 and its lower edge at 940. With no
  // margins it is centred: x starts at (1080 - 200) / 2 = 440 and y at (1920 - 100) / 2 = 910.
  const struct {
    float left, top, right, bottom, scale;
    rb::Vec2 bottomLeft, topRight;
  } cases[] = {
      {0, 900, -1, -1, 0.8f, {0, 1020 - 80}, {160, 1020}},     // top 900, left 0
      {-1, -1, 0, 400, 1, {880, 400}, {1080, 500}},             // right 0, bottom 400
      {20, 10, 0, 0, 1, {20, 1810}, {220, 1910}},               // top and left win
      {-1, -1, -1, -1, 1, {440, 910}, {640, 1010}},             // centred
  };
  for (const auto& c : cases) {
    rb::GameObject* node = RectObject("Node", nullptr, {200, 100});
    NxAdParame p(nullptr, c.left, c.top, c.right, c.bottom, c.scale);
    // p is changed by the call: a null parent is filled in with the overlay canvas, under which
    // the node is then hung.
    NxUtils::setNodeTransform(node, p);
    EXPECT_EQ(p.parent.get(), NxOverlay::Canvas());
    EXPECT_EQ(node->transform().parent(), &NxOverlay::Canvas()->transform());
    auto [min, max] = Corners(node);
    EXPECT_NEAR(min.x, c.bottomLeft.x, 0.01f) << c.left << " " << c.top;
    EXPECT_NEAR(min.y, c.bottomLeft.y, 0.01f) << c.left << " " << c.top;
    EXPECT_NEAR(max.x, c.topRight.x, 0.01f) << c.left << " " << c.top;
    EXPECT_NEAR(max.y, c.topRight.y, 0.01f) << c.left << " " << c.top;
  }
}

TEST_F(NxUtilsViewsTest, EveryMessageLeavesThreeSecondsAfterItAppeared) {
  NxUtils::showMsg("播放完整激励视频才能获取到奖励！");
  Run(1.0f);
  NxUtils::showMsg("second");
  rb::GameObject* canvas = NxOverlay::Canvas();
  auto bars = LiveChildren(canvas, "NxMsg");
  ASSERT_EQ(bars.size(), 2u);
  auto* bar = bars[0];
  EXPECT_EQ(bar->GetComponent<rb::RectTransform>()->sizeDelta, rb::Vec2(1080, 80));
  EXPECT_EQ(bar->GetComponent<rb::Image>()->color, rb::Color::Black());
  auto* text = bar->transform().Find("Text")->gameObject()->GetComponent<rb::Text>();
  EXPECT_EQ(text->text, "播放完整激励视频才能获取到奖励！");
  EXPECT_EQ(text->font, "Fonts/SIMHEI");
  EXPECT_EQ(text->fontSize, 45);
  EXPECT_EQ(text->alignment, rb::TextAnchor::MiddleCenter);
  auto [min, max] = Corners(bar);
  EXPECT_NEAR((min.y + max.y) / 2, 960, 0.01f);

  // The first message began at 0 s and the second at 1 s. At 2.9 s both are up, at 3.1 s the first
  // has gone, and at 4.1 s the second has gone too.
  Run(1.9f);
  EXPECT_EQ(LiveChildren(canvas, "NxMsg").size(), 2u);
  Run(0.2f);
  EXPECT_EQ(LiveChildren(canvas, "NxMsg").size(), 1u);
  Run(1.0f);
  EXPECT_TRUE(LiveChildren(canvas, "NxMsg").empty());
}

TEST_F(NxUtilsViewsTest, WidgetsGoUnderTheirParentWhenTheConfigurationAllowsThem) {
  const struct {
    void (*show)(std::optional<NxAdParame>);
    void (*hide)();
    const char* key;
    const char* clone;
    const char* showLog;
    const char* offLog;
    const char* button;
    const char* clickLog;
  } widgets[] = {
      {NxUtils::showMoreGamesWidget, NxUtils::hideMoreGamesWidget, "is_more_game", "MoreGameWidget(Clone)",
       "showMoreGamesWidget #adParame=", "warn:更多游戏挂件组件不显示！", "BtnMoreGame", "点击了更多游戏挂件"},
      {NxUtils::showPrivacyWidget, NxUtils::hidePrivacyWidget, "is_privacy", "PrivacyWidget(Clone)",
       "ShowPrivacyWidget #adParame=", "warn:用户协议挂件组件不显示！", "BtnPrivacy", "点击了隐私协议挂件"},
  };
  for (const auto& w : widgets) {
    SCOPED_TRACE(w.key);
    Restart();
    Start({{w.key, true}});
    rb::GameObject* screen = RectObject("UI_Main", NxOverlay::Canvas(), {1080, 1920});

    // A missing parameter is printed as "null" and reported, not dereferenced.
    w.show(std::nullopt);
    EXPECT_THAT(logs, ElementsAre(std::string(w.showLog) + "null", "erro , 传入节点的参数异常"));

    logs.clear();
    NxAdParame p(screen, 0, 900, -1, -1, 0.8f);
    w.show(p);
    w.show(p);  // replaces the first
    rb::World::Get().RunFrame(0.1f);
    auto shown = LiveChildren(screen, w.clone);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(logs.front(), std::string(w.showLog) + p.ToString());
    EXPECT_NEAR(Corners(shown[0]).first.x, 0, 0.01f);

    Click(shown[0], w.button);
    EXPECT_THAT(logs, Contains(w.clickLog));

    w.hide();
    rb::World::Get().RunFrame(0.1f);
    EXPECT_TRUE(LiveChildren(screen, w.clone).empty());

    Restart();
    // The key is given as the text "false" this time, and a fresh start is needed for it to be
    // read.
    Start({{w.key, "false"}});
    // Restart emptied the world, so the old screen pointer is dead and needs replacing.
    screen = RectObject("UI_Main", NxOverlay::Canvas(), {1080, 1920});
    w.show(NxAdParame(screen, 0, 0, -1, -1));
    EXPECT_THAT(logs, Contains(w.offLog));
    EXPECT_TRUE(LiveChildren(screen, w.clone).empty());
  }
}

TEST_F(NxUtilsViewsTest, WidgetsWaitForServerInit) {
  NxUtils::commonIsInit = false;
  NxUtils::showMoreGamesWidget(NxAdParame(nullptr, 0, 0, -1, -1));
  EXPECT_THAT(logs, Contains("组件未初始化成功！"));
}

TEST_F(NxUtilsViewsTest, BannerPreviewSitsOnTheBottomEdgeScaledByTheScreenWidth) {
  const struct {
    int width, height;
    float scale;
    const char* ratioLog;
  } screens[] = {
      {1080, 1920, 1, "ratio=1 Screen.width=1080 Screen.height=1920"},
      {540, 960, 1, "ratio=0 Screen.width=540 Screen.height=960"},  // below one step: scale 1
      {2160, 3840, 2, "ratio=2 Screen.width=2160 Screen.height=3840"},
      {1920, 1080, 0.7f, "ratio=0.7 Screen.width=1920 Screen.height=1080"},
  };
  Start();
  // Heights come out as 180 times the scale: 360 units at width 2160 and 126 on the 1920x1080
  // screen. Width 540 logs ratio 0, which would shrink the banner to nothing, so scale 1 is used.
  for (const auto& s : screens) {
    SCOPED_TRACE(s.ratioLog);
    // Copying the current options keeps the target and the headless flag; only the size changes.
    rb::AppOptions options = rb::App::options();
    options.width = s.width;
    options.height = s.height;
    rb::App::SetOptions(options);
    // The input layer holds its own screen size, which has to agree with the options.
    rb::Input::SetScreenSize({static_cast<float>(s.width), static_cast<float>(s.height)});
    logs.clear();
    NativeBannerAd* banner = NxUtils::createNativeBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_THAT(logs, ElementsAre("[createNativeBanner]", s.ratioLog));
    rb::World::Get().RunFrame(0.1f);
    // Each round creates another banner without closing the last, so a count of one shows that the
    // new one replaces it.
    EXPECT_EQ(LiveChildren(NxOverlay::Canvas(), "NativeBannerAd(Clone)").size(), 1u);
    auto [min, max] = Corners(banner->gameObject());
    EXPECT_NEAR(min.y, 0, 0.01f);
    EXPECT_NEAR(max.y - min.y, 180 * s.scale, 0.01f);
    EXPECT_NEAR((min.x + max.x) / 2, rb::ui::CanvasSize().x / 2, 0.01f);
  }
}

TEST_F(NxUtilsViewsTest, PreviewButtonsCloseOrLogTheClick) {
  Start();
  NativeBannerAd* banner = NxUtils::createNativeBanner();
  Click(banner->gameObject(), "BtnDownLoad");
  // This line is looked up in `all` because it carries no "[NxCommon]:" prefix and so does not
  // reach `logs`; the interstitial's matching line does carry it.
  EXPECT_THAT(all, Contains("NativeBanner btnName >>>BtnDownLoad"));
  EXPECT_THAT(logs, Contains("点击了原生Banner广告"));
  Click(banner->gameObject(), "BtnClose");
  // The frame lets the closing finish; after it, the handle held by the instance tests as empty.
  rb::World::Get().RunFrame(0.1f);
  EXPECT_FALSE(NxUtils::instance->_nativeBannerAd);

  NativeIntersititialAd* interstitial = NxUtils::createNativeIntersitial();
  auto [min, max] = Corners(interstitial->gameObject());
  EXPECT_EQ(min, rb::Vec2(0, 0));
  EXPECT_EQ(max, rb::Vec2(1080, 1920));
  Click(interstitial->gameObject(), "Card/BtnHideDownLoad");
  EXPECT_THAT(logs, Contains("NativeIntersititialAd btnName >>>BtnHideDownLoad"));
  EXPECT_THAT(logs, Contains("点击了原生插屏广告"));

  NativeIconAd* icon = NxUtils::createNativeIcon(NxAdParame(nullptr, 0, 650, -1, -1));
  EXPECT_NEAR(Corners(icon->gameObject()).second.y, 1920 - 650, 0.01f);
  Click(icon->gameObject(), "BtnClose");
  EXPECT_THAT(all, Contains("NativeIcon btnName >>>BtnClose"));
  rb::World::Get().RunFrame(0.1f);
  EXPECT_FALSE(NxUtils::instance->_nativeIconAd);
}

TEST_F(NxUtilsViewsTest, PreviewsDrawAboveTheScenesCanvasAndTakeItsTaps) {
  Start();
  rb::GameObject* sceneCanvas = rb::GameObject::Create("Canvas");
  sceneCanvas->AddComponent<rb::Canvas>();
  // An image the size of the canvas would catch the tap if the scene's canvas were above the
  // banner.
  RectObject("UI_Main", sceneCanvas, {1080, 1920})->AddComponent<rb::Image>();
  NativeBannerAd* banner = NxUtils::createNativeBanner();
  rb::World::Get().RunFrame(0.1f);
  auto placement = rb::ui::PlacementOf(banner->transform().Find("BtnDownLoad")->gameObject());
  rb::Vec2 button = placement.ToCanvas(placement.rect.center());
  // A tap is two published inputs, button held and then released, each followed by a world frame
  // that handles it. Unlike Click, this goes through hit testing, so it fails if something covers
  // the button.
  for (bool held : {true, false}) {
    rb::InputFrame f;
    // Input works in screen pixels and the placement in canvas units, hence the conversion.
    f.mousePosition = rb::ui::CanvasToScreen(button);
    f.mouseHeld[0] = held;
    rb::Input::Publish(f);
    rb::World::Get().RunFrame(1.0f / 60);
  }
  EXPECT_THAT(logs, Contains("点击了原生Banner广告"));
}

TEST_F(NxUtilsViewsTest, WithoutATemplateTheViewsAreNone) {
  Start();
  // The template names are altered on the running instance, so the create calls look them up when
  // called. One is emptied and one names a missing template; both cases log and return null.
  NxUtils::instance->nativeBannerAdPrefabs.clear();
  NxUtils::instance->nativeIntersitialAdPrefabs = "NxSDK/Missing";
  EXPECT_EQ(NxUtils::createNativeBanner(), nullptr);
  EXPECT_EQ(NxUtils::createNativeIntersitial(), nullptr);
  EXPECT_THAT(logs, Contains("原生Banner预制体不存在！"));
  EXPECT_THAT(logs, Contains("原生插屏预制体不存在！"));
}

}  // namespace
