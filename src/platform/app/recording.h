// Input recordings: a header (seed, clock, frame time) and one line per frame with
// the frame time and the raw device state. A replay feeds the same lines back, so
// the simulation, which depends on nothing else, reproduces the run.
//
// Version 2 adds the autopilot's hand ("s") and the focus loss ("f"). In version 1
// keys and the pad ("a", then keys and stick together) neither steered nor paused:
// its replays run with that off, so they play as they were recorded.
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/input/input.h"

namespace rb {

inline constexpr int kRecordingVersion = 2;

struct RecordingHeader {
  int version = kRecordingVersion;
  std::uint64_t seed = 0;
  long long clockStartSeconds = 0;  // Unix time the run's clock started at
  nlohmann::json settings;          // --set values of the recorded run
};

nlohmann::json InputFrameToJson(const InputFrame& frame);
InputFrame InputFrameFromJson(const nlohmann::json& j);

class InputRecorder {
 public:
  // Throws std::runtime_error when the file cannot be written.
  InputRecorder(const std::string& file, const RecordingHeader& header);
  void Write(float dt, const InputFrame& frame);

 private:
  std::ofstream out_;
};

class InputReplay {
 public:
  // Throws std::runtime_error naming the file and line of a malformed recording.
  explicit InputReplay(const std::string& file);
  const RecordingHeader& header() const { return header_; }
  // The next frame's time and input; nothing when the recording has ended.
  std::optional<std::pair<float, InputFrame>> Next();

 private:
  std::string file_;
  std::ifstream in_;
  int line_ = 1;
  RecordingHeader header_;
};

}  // namespace rb
