// Recordings: the frame's new members go through a recording and back, and a replay
// knows the version it reads (version 1 replays with keys and the pad steering nothing).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app/recording.h"

namespace rb {
namespace {

TEST(Recording, TheStickTheAutopilotsHandAndALostFocusReadBack) {
  InputFrame f;
  f.keysHeld = {"up", kPadStartKey};
  f.stick = {0.5f, -1};
  f.pilot = {{1.25f, -0.5f}, true, false};
  f.focusLost = true;
  const InputFrame back = InputFrameFromJson(InputFrameToJson(f));
  EXPECT_EQ(back.keysHeld, f.keysHeld);
  EXPECT_EQ(back.stick, f.stick);
  EXPECT_EQ(back.pilot, f.pilot);
  EXPECT_TRUE(back.focusLost);
}

TEST(Recording, AReplayReadsVersionsOneAndTwoAndNoOther) {
  const std::string file = (std::filesystem::temp_directory_path() / "rb_recording_versions.rec").string();
  struct Case {
    const char* header;
    int version;  // 0: refused
  };
  for (const Case& c : {Case{R"({"rollingball-recording":1,"seed":1,"clock":0})", 1},
                        Case{R"({"rollingball-recording":2,"seed":1,"clock":0})", 2},
                        Case{R"({"rollingball-recording":3,"seed":1,"clock":0})", 0},
                        Case{R"({"seed":1,"clock":0})", 0}}) {
    std::ofstream(file) << c.header << '\n';
    if (c.version == 0) {
      EXPECT_THROW(InputReplay{file}, std::runtime_error) << c.header;
    } else {
      EXPECT_EQ(InputReplay(file).header().version, c.version) << c.header;
    }
  }
  std::filesystem::remove(file);
}

// Numbers out of their type's range (found by fuzzing: a double too big for an int or a
// float was converted, which is undefined) and unknown touch phases are refused by name.
TEST(Recording, NumbersOutOfRangeAndUnknownTouchPhasesAreRefused) {
  for (const char* frame : {R"({"m":[1e300,0],"b":[false,false,false]})",
                            R"({"m":[0,0],"b":[false,false,false],"t":[[1.7e59,0,0,0,0,0]]})",
                            R"({"m":[0,0],"b":[false,false,false],"t":[[0,0,0,0,0,9]]})",
                            R"({"m":[0,0],"b":[false,false,false],"a":["x",0]})"}) {
    EXPECT_THROW(InputFrameFromJson(nlohmann::json::parse(frame)), std::runtime_error) << frame;
  }
  const std::string file = (std::filesystem::temp_directory_path() / "rb_recording_ranges.rec").string();
  std::ofstream(file) << R"({"rollingball-recording":1e119,"seed":1,"clock":0})" << '\n';
  EXPECT_THROW(InputReplay{file}, std::runtime_error);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace rb
