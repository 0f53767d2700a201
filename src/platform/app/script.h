// Automation scripts: JSON lines, one step per line, run in order. Taps and drags
// become pointer input of the frame, so they go through the real input path and
// event system.
//   {"wait": 1.5}                          seconds of unscaled time
//   {"wait_log": "text", "timeout": 30}    a log line containing the text
//   {"wait_widget": "UI_GameWin/Btn_Close", "timeout": 120}
//   {"tap": "UI_Main/Btn_skin"}            waits (10 s) for the widget, then taps it
//   {"tap_at": [540, 960]}                 canvas units, origin bottom-left
//   {"drag": [[540, 700], [540, 1100]], "seconds": 0.5}
//   {"key": "space"}                       held for one frame
//   {"key": "up", "seconds": 2}            held that long
//   {"autopilot": true}   {"screenshot": "file.png"}   {"quit": true}
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"
#include "platform/input/input.h"

namespace rb {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the script needs from the rest of the app; unset hooks make their steps fail.
struct ScriptHooks {
  struct Widget {
    bool activeAndInteractable = false;
    Vec2 centre;  // canvas units
  };
  std::function<std::optional<Widget>(const std::string& path)> findWidget;
  std::function<void(bool)> setAutopilot;
  std::function<bool(const std::string& file)> screenshot;
};

class ScriptRunner {
 public:
  enum class Status { Running, Finished, Failed, Quit };

  // Throws ScriptError naming the file and line of a malformed step.
  static ScriptRunner Parse(const std::string& text, const std::string& label);
  static ScriptRunner Load(const std::string& file);
  // Whether the script in the file has a screenshot step (false when it cannot be read
  // or parsed: the run reports that).
  static bool TakesScreenshots(const std::string& file);

  ScriptRunner(ScriptRunner&&) noexcept;
  ~ScriptRunner();

  // Before each frame: advances the current step by the frame's unscaled time and
  // writes the script's pointer and keys into `frame`. `screenPixels` converts
  // canvas units (height 1920) to pixels.
  Status Next(float unscaledDt, Vec2 screenPixels, InputFrame& frame);
  const std::string& failure() const { return failure_; }
  // Fails the step in progress with `why` (the run ends before the script does) and
  // returns the failure.
  const std::string& FailCurrent(const std::string& why);
  ScriptHooks hooks;

 private:
  // A wait times out once the step has spent `timeout` seconds both of the game's
  // unscaled time and of the wall clock: headless frames run faster than real time,
  // and what a flow waits for may come from a peer that answers in real time.
  bool TimedOut(float timeout) const;
  ScriptRunner();
  struct Step {
    nlohmann::json json;
    int line = 0;
  };
  bool RunStep(Step& step, float dt, Vec2 screen, InputFrame& frame);
  std::string Describe(const Step& step) const;
  bool Fail(const Step& step, const std::string& why);

  std::string label_;
  std::vector<Step> steps_;
  size_t current_ = 0;
  float stepTime_ = 0;
  // When the step began on the wall clock: see TimedOut.
  std::optional<std::chrono::steady_clock::time_point> stepWallStart_;
  float frameDt_ = 0;      // the whole frame's, though a step may start within it
  float keyHeldFor_ = 0;   // frame time the current key step has held its key
  int stepFrame_ = 0;
  bool pointerDown_ = false;
  Vec2 pointer_{0};
  std::string failure_;
  std::vector<std::string> logLines_;
  size_t logCursor_ = 0;
  int logListener_ = 0;
};

}  // namespace rb
