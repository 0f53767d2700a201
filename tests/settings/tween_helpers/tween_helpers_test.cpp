// TweenMgr's one-call tweens and MyTool's looping tweens, delayed call, signed angles
// and pose reset, on the runtime's tween module.
#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "settings/tween_helpers/my_tool.h"
#include "settings/tween_helpers/tween_mgr.h"

namespace {

// Starts tweens on a single node, steps the world by hand and compares the node's pose or image
// colour with values worked out from the easing. The world and the tween module are shared by the
// whole process, so both are cleared before and after each test, and the module is installed
// before the node is made. `node` belongs to the world and must not be used once that is reset.
class TweenHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    rb::World::Get().Reset();
    rb::tween::KillAll();
    rb::tween::Install();
    node = rb::GameObject::Create("node");
  }
  void TearDown() override {
    rb::tween::KillAll();
    rb::World::Get().Reset();
  }
  // Adding 0.5 before the cut rounds to the nearest whole frame, so a quotient just under 6 for
  // 0.3 s still gives six frames. A time shorter than half a frame runs none.
  static void Seconds(float s, float dt = 0.05f) {
    for (int i = 0, n = static_cast<int>(s / dt + 0.5f); i < n; ++i) rb::World::Get().RunFrame(dt);
  }
  // An `eps` of 0 asks for exact equality, as the angle and reset tests do.
  static void ExpectNear(const rb::Vec3& a, const rb::Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
  }
  rb::Transform& t() { return node->transform(); }
  rb::GameObject* node = nullptr;
};

TEST_F(TweenHelpers, TransformTweensEaseOutToTheEndAndCompleteOnce) {
  using Start = std::function<void(rb::Transform&, const rb::Vec3&, TweenMgr::Callback)>;
  using Read = std::function<rb::Vec3(const rb::Transform&)>;
  struct Case {
    const char* name;
    Start start;
    Read read;
    rb::Vec3 from, to;
  };
  auto* mgr = TweenMgr::Instance();
  // The lambdas give four differently named methods one signature and a duration of 1 s, so the
  // same loop can time them.
  const Case cases[] = {
      {"DoMove", [&](auto& n, auto& e, auto cb) { mgr->DoMove(n, e, 1, cb); },
       [](const rb::Transform& n) { return n.position(); }, {0, 0, 0}, {4, 0, -8}},
      {"DOLocalMove", [&](auto& n, auto& e, auto cb) { mgr->DOLocalMove(n, e, 1, cb); },
       [](const rb::Transform& n) { return n.localPosition(); }, {0, 0, 0}, {0, 2, 0}},
      {"DOScale", [&](auto& n, auto& e, auto cb) { mgr->DOScale(n, e, 1, cb); },
       [](const rb::Transform& n) { return n.localScale(); }, {1, 1, 1}, {3, 3, 3}},
      {"DORotate", [&](auto& n, auto& e, auto cb) { mgr->DORotate(n, e, 1, cb); },
       [](const rb::Transform& n) { return n.eulerAngles(); }, {0, 0, 0}, {0, 80, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case left its end value on the node; this restores the pose that `from`
    // describes, zero position and angles with unit scale.
    MyTool::SetObjLocalTransToZero(*node);
    int completed = 0;
    c.start(t(), c.to, [&] { ++completed; });
    // Out-quad at half time is 1 - (1 - 0.5)^2 = 0.75, so DoMove should be near {3, 0, -6} here; a
    // linear tween would be at {2, 0, -4}.
    Seconds(0.5f);
    // The package's default easing, out-quad: three quarters of the way at half time.
    ExpectNear(c.read(t()), c.from + (c.to - c.from) * 0.75f, 0.05f);
    // 1.1 s in total, past the 1 s duration: the value must rest on the end and not overshoot.
    Seconds(0.6f);
    ExpectNear(c.read(t()), c.to);
    EXPECT_EQ(completed, 1);
  }
  mgr->DoMove(t(), {1, 1, 1}, 0.2f);  // no callback
  Seconds(0.3f);
  ExpectNear(t().position(), {1, 1, 1});
}

TEST_F(TweenHelpers, RotatingAboutACentreKeepsLookingAtIt) {
  t().setPosition({0, 0, 5});
  TweenMgr::Instance()->DORotate(t(), rb::Vec3(3, 0, 0), rb::Vec3(0, 90, 0), 0.5f);
  Seconds(0.25f);
  // The expected direction is the centre minus the start position, {3, 0, 0} - {0, 0, 5}, so the
  // node must face the centre halfway through without having moved.
  ExpectNear(t().forward(), glm::normalize(rb::Vec3(3, 0, -5)));
}

TEST_F(TweenHelpers, ImageFadeAndColourReachTheirEnd) {
  auto* image = node->AddComponent<rb::Image>();
  image->color = {1, 0.5f, 0.25f, 1};
  auto* mgr = TweenMgr::Instance();
  mgr->DOFade(*image, 0.2f, 0.5f);
  Seconds(0.6f);
  // Just the alpha may differ from the start colour: the fade has to leave red, green and blue
  // alone.
  EXPECT_EQ(image->color, rb::Color(1, 0.5f, 0.25f, 0.2f));
  mgr->DOColor(*image, rb::Color(0, 0, 1, 1), 0.5f);
  Seconds(0.6f);
  EXPECT_EQ(image->color, rb::Color(0, 0, 1, 1));
}

TEST_F(TweenHelpers, KillAllTweenStopsWhereItIsWithoutCompleting) {
  int completed = 0;
  auto* mgr = TweenMgr::Instance();
  mgr->DOLocalMove(t(), {10, 0, 0}, 1, [&] { ++completed; });
  // Shares the counter with the move and is due 0.1 s after the kill, so a delayed call that
  // survived KillAllTween would show up in the second that follows.
  MyTool::DelayToDo([&] { ++completed; }, 0.6f);
  Seconds(0.5f);
  const float x = t().localPosition().x;
  mgr->KillAllTween();
  Seconds(1);
  EXPECT_GT(x, 0);
  EXPECT_FLOAT_EQ(t().localPosition().x, x);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenHelpers, DelayToDoCallsOnceAfterTheDelay) {
  int calls = 0;
  MyTool::DelayToDo([&] { ++calls; }, 0.5f);
  Seconds(0.4f);
  EXPECT_EQ(calls, 0);
  Seconds(0.2f);
  EXPECT_EQ(calls, 1);
  Seconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenHelpers, LoopingTweensAreLinearAndLoopInTheirMode) {
  // Yoyo twice: out in 1 s, back in 1 s.
  auto scale = MyTool::TweenLocalScale(t(), {3, 3, 3}, 1, 2, rb::LoopType::Yoyo);
  // Linear from 1 to 3 gives 2 at half time, where out-quad would give 2.5. At 1.5 s the yoyo is
  // halfway back, again 2, and by 2.1 s both loops are over.
  Seconds(0.5f);
  ExpectNear(t().localScale(), {2, 2, 2}, 0.05f);
  Seconds(1);
  ExpectNear(t().localScale(), {2, 2, 2}, 0.05f);
  Seconds(0.6f);
  ExpectNear(t().localScale(), {1, 1, 1});
  EXPECT_FALSE(scale.IsActive());

  // A loop count of -1 never ends, and Incremental starts each loop where the last one stopped:
  // 2.5 loops of 2 units make 5.
  auto move = MyTool::TweenLocalMove(t(), {2, 0, 0}, 1, -1, rb::LoopType::Incremental);
  Seconds(2.5f);
  EXPECT_NEAR(t().localPosition().x, 5, 0.05f);
  EXPECT_TRUE(move.IsActive());
  // An endless tween has to be killed by hand, or it would go on writing the position that
  // TweenMove drives below.
  move.Kill();

  MyTool::TweenLocalRota(t(), {0, 0, 90}, 1, 1, rb::LoopType::Restart);
  MyTool::TweenMove(t(), {0, 4, 0}, 1, 1, rb::LoopType::Restart);
  Seconds(0.5f);
  EXPECT_NEAR(t().localEulerAngles().z, 45, 0.5f);
  EXPECT_NEAR(t().position().y, 2, 0.05f);
}

TEST_F(TweenHelpers, InspectorAnglesAreSignedWholeDegrees) {
  struct Case {
    rb::Vec3 euler, shown;
  };
  // Angles above 180 turn negative and fractions are rounded: 190 shows as -170, and 350.4 becomes
  // -9.6, then -10. In the upside-down rows, 30 is shown as 180 - 30 = 150.
  const Case cases[] = {
      {{300, 190, 45}, {-60, -170, 45}},
      {{10, 200, 350.4f}, {10, -160, -10}},
      // Upside down: x is measured past the vertical.
      {{30, 0, 160}, {150, 0, 160}},
      {{330, 0, 150}, {-150, 0, 150}},
      // Exact halves (357.5 and 359.5 survive the round trip) go to the even neighbour.
      {{0, -2.5f, 0}, {0, -2, 0}},
      {{0, 0, -0.5f}, {0, 0, 0}},
      {{0, 1.5f, 0}, {0, 2, 0}},
  };
  for (const Case& c : cases) {
    t().setEulerAngles(c.euler);
    ExpectNear(MyTool::GetInspectorRotaAngle(t()), c.shown, 0);
  }
}

TEST_F(TweenHelpers, SetObjLocalTransToZeroResetsTheLocalPose) {
  t().setLocalPosition({1, 2, 3});
  t().setLocalEulerAngles({10, 20, 30});
  t().setLocalScale({2, 2, 2});
  // Despite the method's name the scale goes to one, not zero.
  MyTool::SetObjLocalTransToZero(*node);
  ExpectNear(t().localPosition(), {0, 0, 0}, 0);
  ExpectNear(t().localEulerAngles(), {0, 0, 0}, 0);
  ExpectNear(t().localScale(), {1, 1, 1}, 0);
}

}  // namespace
