#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace rb::test {
namespace {

using Log = std::vector<std::string>;

class SequenceTest : public TweenTest {
 protected:
  TweenedFloat x, y;
  // x: 0 -> 1 (1 s) with y: 0 -> 1 (0.5 s) joined, a callback, x: -> 2 (1 s), a callback
  // inserted at 0.25 s, half a second of rest and a last callback: 2.5 s in all.
  Sequence Build() {
    Sequence s = tween::NewSequence();
    s.Append(x.To(1, 1).SetEase(Ease::Linear).OnComplete(Note("x1")))
        .Join(y.To(1, 0.5f).SetEase(Ease::Linear).OnComplete(Note("y")))
        .AppendCallback(Note("after x1"))
        .Append(x.To(2, 1).SetEase(Ease::Linear).OnComplete(Note("x2")))
        .InsertCallback(0.25f, Note("early"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("last"));
    s.OnComplete(Note("done"));
    return s;
  }
};

TEST_F(SequenceTest, PlaysInTimelineOrderWhateverTheFrameLength) {
  const Log expected = {"early", "y", "x1", "after x1", "x2", "last", "done"};
  for (float dt : {0.25f, 0.1f, 1.0f, 10.0f}) {
    log.clear();
    x.value = y.value = 0;
    Build();
    Step(dt, static_cast<int>(std::ceil(2.5f / dt)) + 1);
    EXPECT_EQ(log, expected) << "frames of " << dt;
    EXPECT_EQ(x.value, 2);
    EXPECT_EQ(y.value, 1);
    EXPECT_EQ(tween::ActiveCount(), 0);
  }
}

TEST_F(SequenceTest, LaterTweensStartFromWhereEarlierOnesEnded) {
  Build();
  Step(0.25f, 6);
  EXPECT_FLOAT_EQ(x.value, 1.5f);
  EXPECT_EQ(y.value, 1);
  EXPECT_EQ(log, (Log{"early", "y", "x1", "after x1"}));
}

TEST_F(SequenceTest, Loops) {
  struct Case {
    LoopType type;
    float x;  // 2.25 s in: a quarter second into the second loop
    Log log;  // callbacks in the first three seconds
  };
  const Case cases[] = {
      // Restart: the values go back to the start and play again.
      {LoopType::Restart, 0.25f, {"x1", "mid", "x2", "end", "x1", "mid"}},
      // Incremental sequences restart too (their tweens of one value would not add up).
      {LoopType::Incremental, 0.25f, {"x1", "mid", "x2", "end", "x1", "mid"}},
      // Yoyo: the second loop runs back; callbacks fire as the play head passes them,
      // once at the turn.
      {LoopType::Yoyo, 1.75f, {"x1", "mid", "x2", "end", "mid"}},
  };
  for (const Case& c : cases) {
    log.clear();
    x.value = 0;
    Sequence s = tween::NewSequence();
    s.Append(x.To(1, 1).SetEase(Ease::Linear).OnComplete(Note("x1")))
        .AppendCallback(Note("mid"))
        .Append(x.To(2, 1).SetEase(Ease::Linear).OnComplete(Note("x2")))
        .AppendCallback(Note("end"))
        .SetLoops(2, c.type);
    Step(0.25f, 9);
    EXPECT_FLOAT_EQ(x.value, c.x) << static_cast<int>(c.type);
    Step(0.25f, 3);
    EXPECT_EQ(log, c.log) << static_cast<int>(c.type);
    s.Kill();
  }
}

TEST_F(SequenceTest, RestartLoopRewindsEveryTweenToItsStart) {
  // Like the main screen's attention loop: a spin reset when it completes, then a pulse.
  TweenedFloat spin, scale{1};
  int spins = 0;
  Sequence s = tween::NewSequence();
  s.Append(spin.To(3600, 1).SetEase(Ease::InOutCirc).OnComplete([&] {
     ++spins;
     spin.value = 0;
   }))
      .Append(scale.To(1.2f, 0.5f))
      .SetLoops(-1);
  Step(0.1f, 16);  // 0.1 s into the second loop
  EXPECT_EQ(spins, 1);
  EXPECT_EQ(scale.value, 1.0f) << "rewound";
  EXPECT_GT(spin.value, 0) << "spinning again";
  Step(0.1f, 10);
  EXPECT_EQ(spins, 2) << "completes again every loop";
  EXPECT_EQ(spin.value, 0);
  EXPECT_GT(scale.value, 1.0f);
}

TEST_F(SequenceTest, NestedSequencesAndDelaysShiftOnTheTimeline) {
  Sequence inner = tween::NewSequence();
  inner.AppendCallback(Note("inner start")).Append(x.To(1, 0.5f).SetEase(Ease::Linear)).AppendCallback(Note("inner end"));
  Sequence outer = tween::NewSequence();
  outer.Append(y.To(1, 0.5f).SetDelay(0.5f)).Append(inner).OnComplete(Note("done"));
  Step(0.25f, 4);
  EXPECT_EQ(y.value, 1);
  EXPECT_EQ(log, Log{"inner start"});
  Step(0.25f);
  EXPECT_FLOAT_EQ(x.value, 0.5f);
  Step(0.25f);
  EXPECT_EQ(log, (Log{"inner start", "inner end", "done"}));
}

TEST_F(SequenceTest, AppendingToAKeptCompletedSequencePlaysTheNewPart) {
  // The big chest's score: one sequence kept alive, a number tween appended per gain.
  Sequence s = tween::NewSequence();
  s.SetAutoKill(false).OnComplete(Note("done"));
  s.Append(x.To(20, 0.5f).SetEase(Ease::Linear));
  Step(0.25f, 3);
  EXPECT_EQ(x.value, 20);
  EXPECT_TRUE(s.IsComplete());
  EXPECT_TRUE(s.IsActive());
  s.Append(x.To(70, 0.5f).SetEase(Ease::Linear)).AppendCallback(Note("gain"));
  Step(0.25f);
  EXPECT_FLOAT_EQ(x.value, 45);
  Step(0.25f);
  EXPECT_EQ(x.value, 70);
  EXPECT_EQ(log, (Log{"done", "gain", "done"}));
}

TEST_F(SequenceTest, RefusesTweensThatAlreadyRanOrBelongElsewhere) {
  Tween running = x.To(5, 1).SetEase(Ease::Linear);
  Step(0.5f);
  Sequence a = tween::NewSequence();
  Sequence b = tween::NewSequence();
  Tween shared = y.To(1, 1);
  a.Append(running).Append(shared);
  b.Append(shared).Append(a);
  a.Append(b);  // would contain itself
  Step(0.5f);
  EXPECT_EQ(x.value, 5) << "the running tween went on on its own";
  EXPECT_GT(y.value, 0) << "the shared tween plays in the first sequence";
  EXPECT_EQ(tween::ActiveCount(), 1) << "b, holding a";
}

TEST_F(SequenceTest, NestedTweenOfADestroyedTargetIsSkipped) {
  auto target = std::make_unique<TweenTarget>();
  Sequence s = tween::NewSequence();
  s.Append(x.To(1, 1).SetTarget(*target)).AppendCallback(Note("after")).Append(y.To(1, 0.5f));
  Step(0.5f);
  int sets = x.sets;
  target->Destroy();
  Step(0.5f, 3);
  EXPECT_EQ(x.sets, sets);
  EXPECT_EQ(log, Log{"after"});
  EXPECT_EQ(y.value, 1);
}

TEST_F(SequenceTest, NestedTweensFollowTheirSequence) {
  Tween nested = x.To(1, 1);
  Sequence s = tween::NewSequence();
  s.Append(nested);
  nested.Kill();
  Step(0.5f);
  EXPECT_GT(x.value, 0);
  s.Kill();
  EXPECT_FALSE(nested.IsActive());
}

}  // namespace
}  // namespace rb::test
