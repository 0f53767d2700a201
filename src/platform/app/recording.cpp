#include "platform/app/recording.h"

#include <stdexcept>

namespace rb {

nlohmann::json InputFrameToJson(const InputFrame& f) {
  nlohmann::json j;
  j["m"] = {f.mousePosition.x, f.mousePosition.y};
  j["b"] = {f.mouseHeld[0], f.mouseHeld[1], f.mouseHeld[2]};
  if (!f.touches.empty()) {
    auto& touches = j["t"] = nlohmann::json::array();
    for (auto& t : f.touches) {
      touches.push_back({t.fingerId, t.position.x, t.position.y, t.deltaPosition.x, t.deltaPosition.y,
                         static_cast<int>(t.phase)});
    }
  }
  if (!f.keysHeld.empty()) j["k"] = f.keysHeld;
  if (f.stick != Vec2(0)) j["a"] = {f.stick.x, f.stick.y};
  if (f.pilot != Steering{}) j["s"] = {f.pilot.drag.x, f.pilot.drag.y, f.pilot.held, f.pilot.moved};
  if (f.focusLost) j["f"] = true;
  return j;
}

InputFrame InputFrameFromJson(const nlohmann::json& j) {
  InputFrame f;
  f.mousePosition = {j.at("m").at(0).get<float>(), j.at("m").at(1).get<float>()};
  for (int i = 0; i < 3; ++i) f.mouseHeld[i] = j.at("b").at(i).get<bool>();
  if (j.contains("t")) {
    for (auto& t : j["t"]) {
      Touch touch;
      touch.fingerId = t.at(0).get<int>();
      touch.position = {t.at(1).get<float>(), t.at(2).get<float>()};
      touch.deltaPosition = {t.at(3).get<float>(), t.at(4).get<float>()};
      touch.phase = static_cast<TouchPhase>(t.at(5).get<int>());
      f.touches.push_back(touch);
    }
  }
  if (j.contains("k")) f.keysHeld = j["k"].get<std::set<std::string>>();
  if (j.contains("a")) f.stick = {j["a"].at(0).get<float>(), j["a"].at(1).get<float>()};
  if (j.contains("s")) {
    const auto& s = j["s"];
    f.pilot = {{s.at(0).get<float>(), s.at(1).get<float>()}, s.at(2).get<bool>(), s.at(3).get<bool>()};
  }
  f.focusLost = j.value("f", false);
  return f;
}

InputRecorder::InputRecorder(const std::string& file, const RecordingHeader& header)
    : out_(file, std::ios::binary | std::ios::trunc) {
  if (!out_) throw std::runtime_error(file + ": cannot write the recording");
  nlohmann::json h = {{"rollingball-recording", kRecordingVersion},
                      {"seed", header.seed},
                      {"clock", header.clockStartSeconds},
                      {"settings", header.settings}};
  out_ << h.dump() << '\n';
}

void InputRecorder::Write(float dt, const InputFrame& frame) {
  nlohmann::json j = InputFrameToJson(frame);
  j["dt"] = dt;
  out_ << j.dump() << '\n';
  out_.flush();
}

InputReplay::InputReplay(const std::string& file) : file_(file), in_(file, std::ios::binary) {
  if (!in_) throw std::runtime_error(file + ": cannot read the recording");
  std::string line;
  std::getline(in_, line);
  try {
    auto h = nlohmann::json::parse(line);
    header_.version = h.value("rollingball-recording", 0);
    if (header_.version < 1 || header_.version > kRecordingVersion) {
      throw std::runtime_error(header_.version == 0 ? "not a recording"
                                                    : "recording version " + std::to_string(header_.version) +
                                                          " is not one this build reads");
    }
    header_.seed = h.at("seed").get<std::uint64_t>();
    header_.clockStartSeconds = h.at("clock").get<long long>();
    header_.settings = h.value("settings", nlohmann::json::object());
  } catch (const std::exception& e) {
    throw std::runtime_error(file + " line 1: " + e.what());
  }
}

std::optional<std::pair<float, InputFrame>> InputReplay::Next() {
  std::string line;
  if (!std::getline(in_, line) || line.empty()) return std::nullopt;
  ++line_;
  try {
    auto j = nlohmann::json::parse(line);
    return std::make_pair(j.at("dt").get<float>(), InputFrameFromJson(j));
  } catch (const std::exception& e) {
    throw std::runtime_error(file_ + " line " + std::to_string(line_) + ": " + e.what());
  }
}

}  // namespace rb
