/*
 * Turns each frame's input into one line of JSON and back again. Constructing the recorder writes
 * the header line, and each Write adds one frame. Constructing the replay reads and checks the
 * header, and each Next parses one more line. The two conversion functions mirror each other by
 * key and by array position, so a change to one needs the same change in the other. Apart from the
 * mouse, state at its default is left out of the line and comes back as the default of a fresh
 * InputFrame.
 */
#include "platform/app/recording.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace rb {

namespace {

// A number of the recording in the type it was written as. A value outside that type's
// range is an error naming it, never a conversion (a double too big for a float or an
// integer is undefined behaviour).
template <class T>
T Number(const nlohmann::json& v) {
  if constexpr (std::is_integral_v<T>) {
    // The test is on how the number was written: 3 passes, 3.0 is stored as floating point and is
    // refused.
    if (!v.is_number_integer()) throw std::runtime_error("expected a whole number, got " + v.dump());
    return v.get<T>();
  } else {
    // Anything that is not a number becomes NAN, so the one finite test below refuses it too. That
    // covers null, which is how the JSON library writes a NaN or an infinity.
    const double d = v.is_number() ? v.get<double>() : NAN;
    if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<T>::max()) {
      throw std::runtime_error("expected a number in range, got " + v.dump());
    }
    return static_cast<T>(d);
  }
}

Vec2 Pair(const nlohmann::json& a, size_t at = 0) { return {Number<float>(a.at(at)), Number<float>(a.at(at + 1))}; }

}  // namespace

nlohmann::json InputFrameToJson(const InputFrame& f) {
  nlohmann::json j;
  j["m"] = {f.mousePosition.x, f.mousePosition.y};
  j["b"] = {f.mouseHeld[0], f.mouseHeld[1], f.mouseHeld[2]};
  if (!f.touches.empty()) {
    auto& touches = j["t"] = nlohmann::json::array();
    for (auto& t : f.touches) {
      // The reader takes these six by index: id at 0, position at 1 and 2, delta at 3 and 4, phase
      // at 5.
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
  f.mousePosition = Pair(j.at("m"));
  for (int i = 0; i < 3; ++i) f.mouseHeld[i] = j.at("b").at(i).get<bool>();
  // `j` is const, and operator[] on a const object must not be given a missing key, so each
  // optional key is looked for first.
  if (j.contains("t")) {
    for (auto& t : j["t"]) {
      Touch touch;
      touch.fingerId = Number<int>(t.at(0));
      touch.position = Pair(t, 1);
      touch.deltaPosition = Pair(t, 3);
      const int phase = Number<int>(t.at(5));
      if (phase < 0 || phase > static_cast<int>(TouchPhase::Canceled)) {
        throw std::runtime_error("touch phase " + std::to_string(phase) + " is not one of 0 to 4");
      }
      touch.phase = static_cast<TouchPhase>(phase);
      f.touches.push_back(touch);
    }
  }
  if (j.contains("k")) f.keysHeld = j["k"].get<std::set<std::string>>();
  if (j.contains("a")) f.stick = Pair(j["a"]);
  if (j.contains("s")) {
    const auto& s = j["s"];
    f.pilot = {Pair(s), s.at(2).get<bool>(), s.at(3).get<bool>()};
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
  // The float widens to double exactly and is printed so that it parses back to the same value, so
  // the replay gets the identical frame time.
  j["dt"] = dt;
  out_ << j.dump() << '\n';
  // Flushed every frame, so a run that ends abnormally still leaves the frames written so far.
  out_.flush();
}

InputReplay::InputReplay(const std::string& file) : file_(file), in_(file, std::ios::binary) {
  if (!in_) throw std::runtime_error(file + ": cannot read the recording");
  std::string line;
  std::getline(in_, line);
  try {
    auto h = nlohmann::json::parse(line);
    // A header without the key counts as version 0, which is reported as "not a recording" rather
    // than as an unsupported version.
    header_.version = h.contains("rollingball-recording") ? Number<int>(h["rollingball-recording"]) : 0;
    if (header_.version < 1 || header_.version > kRecordingVersion) {
      throw std::runtime_error(header_.version == 0 ? "not a recording"
                                                    : "recording version " + std::to_string(header_.version) +
                                                          " is not one this build reads");
    }
    header_.seed = Number<std::uint64_t>(h.at("seed"));
    header_.clockStartSeconds = Number<long long>(h.at("clock"));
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
    return std::make_pair(Number<float>(j.at("dt")), InputFrameFromJson(j));
  } catch (const std::exception& e) {
    throw std::runtime_error(file_ + " line " + std::to_string(line_) + ": " + e.what());
  }
}

}  // namespace rb
