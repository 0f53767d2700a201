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

}  // namespace
}  // namespace rb
