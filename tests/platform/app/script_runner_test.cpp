#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/app/script.h"
#include "platform/input/input.h"

namespace {

struct PointerFrame {
  rb::Vec2 at;
  bool held;
};

// Runs the script to its end, one frame of 1/60 s at a time, and returns what the
// pointer did in each frame.
std::vector<PointerFrame> Play(const std::string& text, rb::Vec2 screen) {
  rb::ScriptRunner runner = rb::ScriptRunner::Parse(text, "test.jsonl");
  std::vector<PointerFrame> frames;
  for (int i = 0; i < 100; ++i) {
    rb::InputFrame frame;
    rb::ScriptRunner::Status status = runner.Next(1.0f / 60, screen, frame);
    frames.push_back({frame.mousePosition, frame.mouseHeld[0]});
    if (status != rb::ScriptRunner::Status::Running) break;
  }
  return frames;
}

// Every press must be released where it was pressed, or the button under it never
// sees its click.
TEST(ScriptRunnerTest, BackToBackTapsReleaseWhereTheyPressed) {
  // Canvas units on a 1920-high canvas; the screen is half that: pixels are halves.
  const auto frames = Play("{\"tap_at\": [100, 200]}\n{\"tap_at\": [700, 1500]}\n{\"drag\": [[10, 10], [300, 10]]}\n",
                           rb::Vec2(540, 960));
  std::vector<rb::Vec2> presses, releases;
  for (size_t i = 1; i < frames.size(); ++i) {
    if (!frames[i - 1].held && frames[i].held) presses.push_back(frames[i].at);
    if (frames[i - 1].held && !frames[i].held) releases.push_back(frames[i].at);
  }
  ASSERT_EQ(presses.size(), 3u);
  ASSERT_EQ(releases.size(), 3u);
  EXPECT_EQ(presses[0], rb::Vec2(50, 100));
  EXPECT_EQ(releases[0], presses[0]);
  EXPECT_EQ(presses[1], rb::Vec2(350, 750));
  EXPECT_EQ(releases[1], presses[1]);
  // A drag lets go at its end point.
  EXPECT_EQ(presses[2], rb::Vec2(5, 5));
  EXPECT_EQ(releases[2], rb::Vec2(150, 5));
}

struct BadStep {
  const char* line;
  const char* message;  // what the error says after "test.jsonl line 2: "
};

class ScriptRunnerRefuses : public ::testing::TestWithParam<BadStep> {};

// A misspelt or misplaced key would otherwise be ignored: the step would silently wait
// the default or do something else than asked.
TEST_P(ScriptRunnerRefuses, AStepWithAKeyItDoesNotTakeNamingTheLine) {
  const std::string text = std::string("{\"wait\": 1}\n") + GetParam().line + "\n";
  try {
    rb::ScriptRunner::Parse(text, "test.jsonl");
    FAIL() << "accepted " << GetParam().line;
  } catch (const rb::ScriptError& e) {
    EXPECT_EQ(std::string(e.what()).rfind(std::string("test.jsonl line 2: ") + GetParam().message, 0), 0u) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ScriptRunnerRefuses,
    ::testing::Values(BadStep{R"({"wait_widget": "UI_Main/Btn_skin", "timout": 5})", R"("wait_widget" takes no key "timout")"},
                      BadStep{R"({"wait": 1, "tap": "UI_Main/Btn_skin"})", R"("wait" takes no key "tap")"},
                      BadStep{R"({"drag": [[0, 0], [1, 1]], "timeout": 2})", R"("drag" takes no key "timeout")"},
                      BadStep{R"({"quit": true, "status": 3})", R"("quit" takes no key "status")"},
                      BadStep{R"({"tapp": "UI_Main/Btn_skin"})", "unknown step"}));

TEST(ScriptRunnerTest, StepsTakeTheirOwnOptions) {
  EXPECT_NO_THROW(rb::ScriptRunner::Parse(R"({"wait_log": "x", "timeout": 3}
{"wait_widget": "A/B", "timeout": 3}
{"tap": "A/B", "timeout": 3}
{"drag": [[0, 0], [1, 1]], "seconds": 0.5}
)", "test.jsonl"));
}

}  // namespace

// How many frames of 1/60 s each key step holds its key: one without "seconds", that
// long with it; back-to-back steps hold without a gap.
TEST(ScriptRunnerTest, AKeyIsHeldOneFrameOrForItsSeconds) {
  struct Case {
    const char* script;
    int upFrames, leftFrames;
  };
  for (const Case& c : {Case{"{\"key\": \"up\"}\n", 1, 0}, Case{"{\"key\": \"up\", \"seconds\": 0.5}\n", 30, 0},
                        Case{"{\"key\": \"up\", \"seconds\": 0.25}\n{\"key\": \"left\"}\n", 15, 1}}) {
    rb::ScriptRunner runner = rb::ScriptRunner::Parse(c.script, "keys.jsonl");
    int up = 0, left = 0, gaps = 0;
    for (int i = 0; i < 100; ++i) {
      rb::InputFrame frame;
      const auto status = runner.Next(1.0f / 60, rb::Vec2(540, 960), frame);
      up += static_cast<int>(frame.keysHeld.count("up"));
      left += static_cast<int>(frame.keysHeld.count("left"));
      if (frame.keysHeld.empty() && status == rb::ScriptRunner::Status::Running) ++gaps;
      if (status != rb::ScriptRunner::Status::Running) break;
    }
    EXPECT_EQ(up, c.upFrames) << c.script;
    EXPECT_EQ(left, c.leftFrames) << c.script;
    EXPECT_LE(gaps, 1) << c.script << " (only the last release)";
  }
}

// Headless frames outrun the wall clock; a wait must also give a peer that answers in
// real time its timeout on the wall clock before it fails.
TEST(ScriptRunnerTest, AWaitTimesOutOnlyOnceTheWallClockHasPassedItsTimeoutToo) {
  rb::ScriptRunner runner = rb::ScriptRunner::Parse("{\"wait_log\": \"never\", \"timeout\": 0.2}\n", "test.jsonl");
  rb::InputFrame frame;
  for (int i = 0; i < 10; ++i) {  // ten seconds of game time in no time at all
    ASSERT_EQ(runner.Next(1.0f, rb::Vec2(540, 960), frame), rb::ScriptRunner::Status::Running);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  EXPECT_EQ(runner.Next(1.0f, rb::Vec2(540, 960), frame), rb::ScriptRunner::Status::Failed);
}
