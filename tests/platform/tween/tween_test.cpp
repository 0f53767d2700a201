/*
 * Runs tweens on a clock moved by hand and checks values, callback counts and handle state after
 * the steps. The fixture's Step hands the same time to both arguments of tween::Update, so the one
 * test that needs scaled and unscaled time to differ calls Update itself. The tweens read and
 * write locals of the test through references, so no step may run once those locals are gone. What
 * is still active at the end is killed by TearDown, which does not step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tween_fixture.h"

namespace rb::test {
namespace {

// The comparison is exact, because the last frame must write the end value itself and not an eased
// approximation. The 0.5 s row with 0.3 s frames overshoots to 0.6 s and must still land on 0.7.
TEST_F(TweenTest, EndsExactlyOnTheEndValue) {
  struct Case {
    float start, end, duration, dt;
    Ease ease;
    int frames;  // frames until complete
  };
  const Case cases[] = {
      {0.1f, 0.3f, 0.3f, 0.1f, kDefaultEase, 3},   {-7.3f, 1e4f, 1, 1 / 60.0f, Ease::Linear, 60},
      {5, 0.7f, 0.5f, 0.3f, Ease::OutBounce, 2},   {1, 2.2f, 1, 0.25f, Ease::InOutCirc, 4},
      {3, -3, 0.2f, 1 / 30.0f, Ease::Flash, 6},    {0, 1, 0, 0.016f, Ease::OutBack, 1},
  };
  for (const Case& c : cases) {
    TweenedFloat f{c.start};
    int completions = 0;
    auto t = f.To(c.end, c.duration).SetEase(c.ease).OnComplete([&] { ++completions; });
    // For the row of zero duration this runs no frame at all, so the tween is still incomplete
    // here and finishes on its first tick.
    Step(c.dt, c.frames - 1);
    EXPECT_FALSE(t.IsComplete()) << c.duration;
    Step(c.dt);
    EXPECT_EQ(f.value, c.end) << c.duration;
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive()) << "completed tweens are killed";
  }
}

// A start read at creation would be 2 and give 2 + 2 * 0.75 = 3.5 at half time; a start read at
// the first step is 0 and gives 3.
TEST_F(TweenTest, EasesBetweenStartReadAtFirstStepAndEnd) {
  TweenedFloat f{2};
  f.To(4, 1);
  f.value = 0;  // changed before the tween ran: it starts from here
  Step(0.5f);
  EXPECT_FLOAT_EQ(f.value, 4 * 0.75f);  // out-quad by default
}

TEST_F(TweenTest, DelayWaitsAndItsRestPlays) {
  TweenedFloat f{0};
  f.To(1, 1).SetEase(Ease::Linear).SetDelay(0.3f);
  Step(0.25f);
  EXPECT_EQ(f.sets, 0);
  // The two frames add up to 0.5 s. The 0.3 s delay uses up the first frame and 0.05 s of the
  // second, and the other 0.2 s must move the value in that same frame.
  Step(0.25f);
  EXPECT_FLOAT_EQ(f.value, 0.2f);
}

TEST_F(TweenTest, Loops) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> values;  // after each 0.25 s frame of a 1 s linear 0 -> 1 tween
  };
  // A frame that ends exactly on a loop boundary already belongs to the next loop, so restart
  // shows 0 and not 1 after its fourth frame; only the last loop stays on its end. The ninth value
  // checks the frame after the end. Keep the endless row last: its tween outlives the loop body
  // and still refers to f, so no later Step may run.
  const Case cases[] = {
      {"restart", 2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1, 1}},
      {"yoyo", 2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0}},
      {"incremental", 2, LoopType::Incremental, {0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2, 2}},
      {"endless yoyo", -1, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f}},
  };
  for (const Case& c : cases) {
    TweenedFloat f{0};
    int completions = 0;
    auto t = f.To(1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    std::vector<float> seen;
    for (size_t i = 0; i < c.values.size(); ++i) {
      Step(0.25f);
      seen.push_back(f.value);
    }
    // Exact comparison works because multiples of 0.25 have no rounding error in a float.
    EXPECT_EQ(seen, c.values) << c.name;
    EXPECT_EQ(completions, c.loops < 0 ? 0 : 1) << c.name;
    EXPECT_EQ(t.IsActive(), c.loops < 0) << c.name;
  }
}

TEST_F(TweenTest, OneLongFrameCrossesLoops) {
  TweenedFloat f{0};
  f.To(1, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
  // 1.5 s is one whole loop forward and half of the second.
  Step(1.5f);
  EXPECT_FLOAT_EQ(f.value, 0.5f);  // second loop, running back
  Step(10);
  EXPECT_EQ(f.value, 1);  // an odd number of yoyo loops ends on the end value
}

TEST_F(TweenTest, KillAllLeavesValuesAndCallsNoCompletion) {
  TweenedFloat a{0}, b{0}, delayed{5};
  int completions = 0, kills = 0;
  a.To(1, 1).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
  b.To(-1, 2).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
  delayed.To(9, 1).SetDelay(3).OnComplete([&] { ++completions; });
  auto seq = tween::NewSequence();
  // At the kill the sequence is 0.1 s short of its callback. The 5 s stepped afterwards would
  // reach that callback and the end of the delayed tween if either had survived.
  seq.AppendInterval(0.6f).AppendCallback([&] { ++completions; });
  Step(0.5f);
  float aAt = a.value, bAt = b.value;
  tween::KillAll();
  Step(0.5f, 10);
  EXPECT_EQ(a.value, aAt);
  EXPECT_EQ(b.value, bAt);
  EXPECT_EQ(delayed.value, 5);
  EXPECT_EQ(completions, 0);
  // OnKill was set on the first tween only, hence one call.
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(tween::ActiveCount(), 0);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  TweenedFloat f{0};
  std::vector<std::string> order;
  auto t = f.To(3, 1).OnComplete([&] { order.push_back("complete"); }).OnKill([&] { order.push_back("kill"); });
  Step(0.1f);
  t.Kill(true);
  EXPECT_EQ(f.value, 3);
  EXPECT_EQ(order, (std::vector<std::string>{"complete", "kill"}));
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);  // a dead handle is inert
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(TweenTest, EndlessLoopsCannotComplete) {
  TweenedFloat f{0};
  auto t = f.To(1, 1).SetLoops(-1);
  Step(0.5f);
  float at = f.value;
  // With no last loop there is no end value to jump to, so Complete must leave both value and
  // tween as they are.
  t.Complete();
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(f.value, at);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
  TweenedFloat scaled{0}, unscaled{0};
  scaled.To(1, 1).SetEase(Ease::Linear);
  unscaled.To(1, 1).SetEase(Ease::Linear).SetUpdate(true);
  // The first argument drives ordinary tweens, the second those with SetUpdate(true): three frames
  // bring the unscaled one to 0.75 while the other has not moved.
  for (int i = 0; i < 3; ++i) tween::Update(0, 0.25f);
  EXPECT_EQ(scaled.sets, 0) << "a frozen tween does not even start";
  EXPECT_FLOAT_EQ(unscaled.value, 0.75f);
  tween::Update(0.5f, 0.25f);
  EXPECT_FLOAT_EQ(scaled.value, 0.5f);
  EXPECT_EQ(unscaled.value, 1);
}

TEST_F(TweenTest, TweensCreatedInCallbacksStartNextTick) {
  TweenedFloat first{0}, second{0};
  first.To(1, 0.25f).OnComplete([&] { second.To(1, 0.5f).SetEase(Ease::Linear); });
  Step(0.25f);
  EXPECT_EQ(first.value, 1);
  EXPECT_EQ(second.sets, 0);
  // The second tween gets none of the frame that created it, so this is its first 0.25 s of 0.5 s.
  Step(0.25f);
  EXPECT_FLOAT_EQ(second.value, 0.5f);
}

TEST_F(TweenTest, KillingDuringCallbacksIsSafe) {
  TweenedFloat a{0}, b{0}, c{0};
  Tween tb, tc;
  int completions = 0;
  // The callback refers to ta and tb before they are assigned, which works because callbacks wait
  // for the first Step.
  Tween ta = a.To(1, 1).OnUpdate([&] {
    ta.Kill();  // itself, from its own callback
    tb.Kill();  // one later in the same frame
  });
  tb = b.To(1, 1).OnComplete([&] { ++completions; });
  tc = c.To(1, 1).OnUpdate([&] { tween::KillAll(); });
  Step(0.5f);
  // The setter runs before OnUpdate, so a and c have moved although their tweens die in that
  // callback. b was killed before its turn and was never set.
  EXPECT_GT(a.value, 0);
  EXPECT_EQ(b.sets, 0);
  EXPECT_GT(c.value, 0);
  Step(1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
  auto target = std::make_unique<TweenTarget>();
  TweenedFloat f{0};
  int callbacks = 0;
  auto t = f.To(1, 1)
               .SetTarget(*target)
               .OnComplete([&] { ++callbacks; })
               .OnKill([&] { ++callbacks; });
  Step(0.5f);
  int sets = f.sets;
  // This ends the target's life while the C++ object still exists; the tween has to notice by
  // itself, and neither OnComplete nor OnKill may run.
  target->Destroy();
  Step(0.5f, 3);
  EXPECT_EQ(f.sets, sets);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbackExceptionsAreLoggedAndTheTweenGoesOn) {
  TweenedFloat f{0};
  int completions = 0;
  f.To(1, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete([&] { ++completions; });
  // The callback throws in both frames, the completing one included, and OnComplete must still
  // run.
  Step(0.25f, 2);
  EXPECT_EQ(f.value, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, IntColourAndAlphaTweens) {
  int coins = 100;
  tween::To([&] { return coins; }, [&](int v) { coins = v; }, 200, 1).SetEase(Ease::Linear);
  Color tint{1, 0, 0, 1}, faded{0.2f, 0.4f, 0.6f, 1};
  tween::To([&] { return tint; }, [&](Color c) { tint = c; }, Color{0, 0, 1, 0}, 1).SetEase(Ease::Linear);
  tween::ToAlpha([&] { return faded; }, [&](Color c) { faded = c; }, 0, 1).SetEase(Ease::Linear);
  Step(0.333f);
  EXPECT_EQ(coins, 133);
  EXPECT_NEAR(tint.r, 0.667f, 1e-6f);
  EXPECT_NEAR(tint.b, 0.333f, 1e-6f);
  faded.r = 0.9f;  // other code changes the colour: only alpha is tweened
  // The alpha setter receives the colour as it is now with a new alpha, so the red of 0.9 written
  // above survives.
  Step(0.667f);
  EXPECT_EQ(coins, 200);
  EXPECT_EQ(tint, (Color{0, 0, 1, 0}));
  EXPECT_EQ(faded, (Color{0.9f, 0.4f, 0.6f, 0}));
}

}  // namespace
}  // namespace rb::test
