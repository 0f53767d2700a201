/*
 * Reads a script of JSON lines into steps, then plays them into the input of successive frames.
 * Parse checks the steps' values before any step runs, so RunStep reads them without checking
 * again. Next runs the current step once a frame and goes on to the following one within the same
 * frame when a step finishes without needing the frame for itself. The pointer's position and
 * button persist between calls and are written into each frame. Log lines gathered by a listener
 * feed the log waits, and a failure is kept as text that Next turns into a status.
 */
#include "platform/app/script.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/log.h"

namespace rb {
namespace {

constexpr float kCanvasHeight = 1920;
constexpr float kDefaultWaitTimeout = 30;
constexpr float kTapWidgetTimeout = 10;

// Each step's name and the other keys it takes. Any other key is refused: a misspelt
// "timeout" would otherwise silently wait the default.
struct StepKeys {
  const char* name;
  std::vector<std::string> options;
};
// A new step needs an entry here, a value check in Parse and a branch in RunStep. Without the
// branch it would fall through to the last pointer case there and be read as a drag.
const StepKeys kSteps[] = {{"wait", {}},
                           {"wait_log", {"timeout"}},
                           {"wait_widget", {"timeout"}},
                           {"tap", {"timeout"}},
                           {"tap_at", {}},
                           {"drag", {"seconds"}},
                           {"key", {"seconds"}},
                           {"autopilot", {}},
                           {"screenshot", {}},
                           {"quit", {}}};

// The first name in table order wins. A line with both "wait" and "tap" is found as a wait, and
// its "tap" is then refused as an unknown key.
const StepKeys* FindStep(const nlohmann::json& j) {
  for (const StepKeys& step : kSteps) {
    if (j.contains(step.name)) return &step;
  }
  return nullptr;
}

std::string StepName(const nlohmann::json& j) {
  const StepKeys* step = FindStep(j);
  return step ? step->name : "";
}

// The first key of the step that is neither its name nor one of its options.
std::optional<std::string> UnknownKey(const nlohmann::json& j, const StepKeys& step) {
  for (const auto& [key, value] : j.items()) {
    if (key != step.name && std::find(step.options.begin(), step.options.end(), key) == step.options.end()) {
      return key;
    }
  }
  return std::nullopt;
}

Vec2 Point(const nlohmann::json& j) { return {j.at(0).get<float>(), j.at(1).get<float>()}; }

bool IsPoint(const nlohmann::json& j) {
  return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number();
}

}  // namespace

ScriptRunner::ScriptRunner() {
  // Lines are kept from construction on, so a log wait can match text that was logged before its
  // step began.
  logListener_ = log::AddListener([this](LogLevel, std::string_view text) { logLines_.emplace_back(text); });
}

// The listener captures `this`, so the new object registers its own and the source removes its own
// when destroyed. Only the hooks, label and steps move over: progress and gathered log lines start
// afresh, so a runner has to be moved before its first Next.
ScriptRunner::ScriptRunner(ScriptRunner&& o) noexcept
    : hooks(std::move(o.hooks)), label_(std::move(o.label_)), steps_(std::move(o.steps_)) {
  logListener_ = log::AddListener([this](LogLevel, std::string_view text) { logLines_.emplace_back(text); });
}

ScriptRunner::~ScriptRunner() { log::RemoveListener(logListener_); }

ScriptRunner ScriptRunner::Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError(file + ": cannot read the script");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file);
}

bool ScriptRunner::TakesScreenshots(const std::string& file) {
  try {
    const ScriptRunner script = Load(file);
    return std::any_of(script.steps_.begin(), script.steps_.end(),
                       [](const Step& step) { return StepName(step.json) == "screenshot"; });
  } catch (const ScriptError&) {
    return false;
  }
}

ScriptRunner ScriptRunner::Parse(const std::string& text, const std::string& label) {
  ScriptRunner runner;
  runner.label_ = label;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Blank lines are skipped but still counted, so reported line numbers match the file.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    auto where = label + " line " + std::to_string(number) + ": ";
    nlohmann::json j;
    try {
      j = nlohmann::json::parse(line);
    } catch (const std::exception& e) {
      throw ScriptError(where + "not JSON: " + e.what());
    }
    const StepKeys* step = j.is_object() ? FindStep(j) : nullptr;
    if (!step) throw ScriptError(where + "unknown step " + line);
    if (auto key = UnknownKey(j, *step)) {
      throw ScriptError(where + "\"" + step->name + "\" takes no key \"" + *key + "\": " + line);
    }
    const std::string name = step->name;
    const auto& v = j[name];
    bool ok = true;
    if (name == "wait") ok = v.is_number() && v.get<float>() >= 0;
    if (name == "wait_log" || name == "wait_widget" || name == "tap" || name == "key" || name == "screenshot")
      ok = v.is_string() && !v.get<std::string>().empty();
    if (name == "tap_at") ok = IsPoint(v);
    if (name == "drag") ok = v.is_array() && v.size() == 2 && IsPoint(v[0]) && IsPoint(v[1]);
    if (name == "autopilot" || name == "quit") ok = v.is_boolean();
    if (j.contains("timeout") && !j["timeout"].is_number()) ok = false;
    if (j.contains("seconds") && !j["seconds"].is_number()) ok = false;
    if (!ok) throw ScriptError(where + "bad value for \"" + name + "\": " + line);
    // Moved only now, because `v` refers into `j` and the checks above still read it.
    runner.steps_.push_back({std::move(j), number});
  }
  return runner;
}

std::string ScriptRunner::Describe(const Step& step) const {
  return label_ + " line " + std::to_string(step.line) + " " + step.json.dump();
}

bool ScriptRunner::TimedOut(float timeout) const {
  // Needs stepWallStart_ to be set, which RunStep does before any step can ask.
  const std::chrono::duration<float> wall = std::chrono::steady_clock::now() - *stepWallStart_;
  return stepTime_ > timeout && wall.count() > timeout;
}

// Returns false so that RunStep can return the call directly. Next tells a failure from a step
// still running by looking at failure_ first.
bool ScriptRunner::Fail(const Step& step, const std::string& why) {
  failure_ = "script step failed: " + Describe(step) + ": " + why;
  return false;
}

// When the steps have all finished there is none to blame, and the failure text is returned as it
// stands.
const std::string& ScriptRunner::FailCurrent(const std::string& why) {
  if (current_ < steps_.size()) Fail(steps_[current_], why);
  return failure_;
}

ScriptRunner::Status ScriptRunner::Next(float dt, Vec2 screen, InputFrame& frame) {
  frameDt_ = dt;
  // Starts from the pointer as the last call left it, so steps that do not touch the pointer keep
  // it in place.
  frame.mousePosition = pointer_;
  frame.mouseHeld[0] = pointerDown_;
  while (current_ < steps_.size()) {
    Step& step = steps_[current_];
    // A failed step is not advanced past, so later calls stop here again without running it a
    // second time.
    if (!failure_.empty()) return Status::Failed;
    bool done = RunStep(step, dt, screen, frame);
    if (!failure_.empty()) return Status::Failed;
    if (StepName(step.json) == "quit" && done) return Status::Quit;
    if (!done) {
      ++stepFrame_;
      return Status::Running;
    }
    const std::string finished = StepName(step.json);
    ++current_;
    stepTime_ = 0;
    stepWallStart_.reset();
    stepFrame_ = 0;
    dt = 0;  // the next step starts in this frame but has spent no time yet
    // Pointer and key steps own their frames, the releasing one included: a tap that
    // followed in the same frame would move the pointer before the release is seen.
    const bool ownsFrame = finished == "tap" || finished == "tap_at" || finished == "drag";
    if (ownsFrame || frame.mouseHeld[0] != pointerDown_ || !frame.keysHeld.empty()) return Status::Running;
  }
  return Status::Finished;
}

bool ScriptRunner::RunStep(Step& step, float dt, Vec2 screen, InputFrame& frame) {
  const auto& j = step.json;
  const std::string name = StepName(j);
  stepTime_ += dt;
  if (!stepWallStart_) stepWallStart_ = std::chrono::steady_clock::now();
  // Pixels per canvas unit, taken from the height and used for both axes. On a screen 960 pixels
  // high it is 0.5, so canvas point (540, 960) becomes pixel (270, 480).
  float toPixels = screen.y / kCanvasHeight;
  float timeout = j.value("timeout", name == "tap" ? kTapWidgetTimeout : kDefaultWaitTimeout);

  if (name == "wait") return stepTime_ >= j["wait"].get<float>();
  if (name == "quit") return true;
  if (name == "autopilot") {
    if (!hooks.setAutopilot) return Fail(step, "the autopilot is not available");
    hooks.setAutopilot(j["autopilot"].get<bool>());
    return true;
  }
  if (name == "screenshot") {
    if (!hooks.screenshot || !hooks.screenshot(j["screenshot"].get<std::string>())) {
      return Fail(step, "the screenshot could not be written");
    }
    return true;
  }
  if (name == "wait_log") {
    const std::string text = j["wait_log"].get<std::string>();
    // The search resumes after the last match, so one log line satisfies at most one wait: two
    // waits for the same text need two lines.
    for (size_t i = logCursor_; i < logLines_.size(); ++i) {
      if (logLines_[i].find(text) != std::string::npos) {
        logCursor_ = i + 1;
        return true;
      }
    }
    if (TimedOut(timeout)) return Fail(step, "timed out");
    return false;
  }
  if (name == "key") {
    // Held in frames that last "seconds" of unscaled time together (one frame without),
    // then released. The tolerance keeps float sums of frame times from adding a frame.
    if (stepFrame_ == 0) keyHeldFor_ = 0;
    // With "seconds" 0.05 and frames of 0.02, the key is held at sums 0, 0.02 and 0.04, and the
    // fourth call releases it. The sum uses frameDt_ because `dt` is 0 when the step starts
    // partway through a frame, though the key is held for that whole frame.
    if (stepFrame_ == 0 || keyHeldFor_ + 1e-4f < j.value("seconds", 0.0f)) {
      frame.keysHeld.insert(j["key"].get<std::string>());
      keyHeldFor_ += frameDt_;
      return false;
    }
    return true;
  }

  // Pointer steps: move there (no press), press, then release (tap) or move (drag).
  Vec2 from, to;
  float seconds = 0;
  if (name == "wait_widget" || name == "tap") {
    const std::string path = j[name].get<std::string>();
    // A tap looks its widget up again until the button is down. If the widget goes away between
    // the move and the press, the tap returns to waiting instead of pressing.
    if (stepFrame_ == 0 || name == "wait_widget" || !pointerDown_) {
      if (!hooks.findWidget) return Fail(step, "widgets cannot be looked up");
      auto widget = hooks.findWidget(path);
      bool ready = widget && widget->activeAndInteractable;
      if (!ready && !pointerDown_) {
        if (TimedOut(timeout)) return Fail(step, widget ? "widget is not active and interactable" : "no widget at that path");
        // Next adds one after an unfinished step, so the following call sees frame 0 again.
        // stepTime_ is left alone so that the wait keeps counting towards the timeout.
        stepFrame_ = -1;  // keep waiting; the tap starts when it is ready
        return false;
      }
      if (name == "wait_widget") return true;
      from = to = widget->centre;
    }
  } else if (name == "tap_at") {
    from = to = Point(j["tap_at"]);
  } else {
    from = Point(j["drag"][0]);
    to = Point(j["drag"][1]);
    seconds = j.value("seconds", 0.3f);
  }
  // Frame 0 moves and frame 1 presses. Both clear stepTime_, so a drag's duration counts from the
  // press and leaves out the time spent waiting or moving.
  if (stepFrame_ == 0) {
    pointer_ = from * toPixels;
    pointerDown_ = false;
    stepTime_ = 0;
  } else if (stepFrame_ == 1) {
    pointerDown_ = true;
    stepTime_ = 0;
  } else if (name == "drag" && stepTime_ < seconds) {
    float t = seconds > 0 ? stepTime_ / seconds : 1;
    // With "seconds" 0.5 and frames of 0.125, the pointer is at 1/4, 1/2 and 3/4 of the way in
    // frames 2 to 4, at the end in frame 5, and released in frame 6.
    pointer_ = (from + (to - from) * math::Clamp01(t)) * toPixels;
  } else if (name == "drag" && pointer_ != to * toPixels) {
    // Interpolation stops short of the end, so one more frame puts the pointer exactly there while
    // still pressed. The release then happens at the end point.
    pointer_ = to * toPixels;
  } else {
    pointerDown_ = false;
    frame.mousePosition = pointer_;
    // Next filled the frame in while the button was still down, so the release has to be written
    // into it here.
    frame.mouseHeld[0] = false;
    return true;
  }
  frame.mousePosition = pointer_;
  frame.mouseHeld[0] = pointerDown_;
  return false;
}

}  // namespace rb
