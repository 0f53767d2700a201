#include "platform/app/app.h"

#include <signal.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>
#include <utility>
#include <vector>

#include "platform/app/frame_pacer.h"
#include "platform/app/modules.h"
#include "platform/audio/audio.h"
#include "platform/app/recording.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/settings.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"

namespace rb {
namespace {

// `display` is null until Run has opened one, and again after shutdown. An empty `quitStatus`
// means that nobody has asked the loop to end.
struct RunState {
  AppOptions options;
  std::unique_ptr<Display> display;
  std::optional<int> quitStatus;
};

RunState& State() {
  static RunState state;
  return state;
}

// SIGINT and SIGTERM end the run after the frame in progress, so that the managers save
// as on any other quit. A second signal acts as usual (the handler resets itself).
volatile std::sig_atomic_t stopSignal = 0;

void StopOnSignal(int signal) { stopSignal = signal; }

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = StopOnSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// A script that has not finished when the frame or time limit ends the run failed: its
// step in progress is named.
int EndOfLimit(std::optional<ScriptRunner>& script, bool scriptRunning, const char* limit) {
  if (!script || !scriptRunning) return kExitDone;
  const std::string failure = script->FailCurrent(std::string("still running when ") + limit + " ended");
  std::cerr << failure << '\n';
  log::Error(failure);
  return kExitScriptFailed;
}

// Mouse drags become touches (the phone path) when --touch is on.
class TouchEmulation {
 public:
  // Follows button 0 as finger 0. A press at (100, 200), a move to (110, 200) and a release there
  // give Began with delta 0, Moved with delta (10, 0) and Ended with delta 0. The release still
  // adds a touch because `wasHeld_` is set; the frame after it adds none.
  void Apply(InputFrame& f) {
    bool held = f.mouseHeld[0];
    if (held || wasHeld_) {
      Touch t;
      t.fingerId = 0;
      t.position = f.mousePosition;
      t.deltaPosition = wasHeld_ ? f.mousePosition - last_ : Vec2(0);
      if (held && !wasHeld_) t.phase = TouchPhase::Began;
      else if (!held) t.phase = TouchPhase::Ended;
      else t.phase = t.deltaPosition == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
      f.touches.push_back(t);
    }
    wasHeld_ = held;
    last_ = f.mousePosition;
  }

 private:
  bool wasHeld_ = false;
  Vec2 last_{0};
};

// Matches lower-cased prefixes, so an encoding suffix does no harm: "zh_TW.UTF-8" becomes
// "zh_tw.utf-8" and gives "ChineseTraditional". The regional Chinese tests must stay ahead of the
// plain "zh" one, which would match them too.
std::string LanguageFromLocale(std::string locale) {
  if (locale.empty() || locale == "C" || locale == "POSIX") return "Unknown";
  for (auto& ch : locale) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  auto starts = [&](const char* p) { return locale.rfind(p, 0) == 0; };
  if (starts("zh_tw") || starts("zh_hk") || starts("zh_mo") || starts("zh-hant")) return "ChineseTraditional";
  if (starts("zh_cn") || starts("zh_sg") || starts("zh-hans")) return "ChineseSimplified";
  if (starts("zh")) return "Chinese";
  static const std::pair<const char*, const char*> kLanguages[] = {
      {"en", "English"}, {"fr", "French"},   {"de", "German"},  {"ja", "Japanese"}, {"ko", "Korean"},
      {"es", "Spanish"}, {"it", "Italian"},  {"ru", "Russian"}, {"pt", "Portuguese"}};
  for (auto& [prefix, name] : kLanguages) {
    if (starts(prefix)) return name;
  }
  return "Unknown";
}

// How long each frame took: from the previous frame's start, and from its own start until
// it was handed to the display (the window may still be drawing it; before the pacing sleep).
struct FrameTime {
  float intervalMs, workMs;
};

void WriteFrameTimes(const std::string& file, const std::vector<FrameTime>& times) {
  std::ofstream out(file);
  out << "interval_ms work_ms\n";
  for (const FrameTime& t : times) out << t.intervalMs << ' ' << t.workMs << '\n';
  // One test at the end also catches a file that could not be opened. The failure is logged and
  // leaves the exit status alone.
  if (!out) log::Error("could not write the frame times " + file);
}

int RunLoop(RunState& s, std::optional<ScriptRunner>& script, std::unique_ptr<InputRecorder>& recorder,
            std::unique_ptr<InputReplay>& replay, std::vector<FrameTime>& frameTimes) {
  const AppOptions& o = s.options;
  const bool fixedDt = o.headless || o.dt.has_value();
  const float dtFixed = o.dt.value_or(1.0f / 60.0f);
  TouchEmulation touch;
  FramePacer pacer;
  auto last = std::chrono::steady_clock::now();
  long long frames = 0;
  bool focusLostWhileMinimized = false;
  bool scriptRunning = false;
  while (true) {
    if (stopSignal) {
      log::Info(stopSignal == SIGINT ? "interrupted (SIGINT): quitting" : "terminated (SIGTERM): quitting");
      return kExitDone;
    }
    auto frameStart = std::chrono::steady_clock::now();
    InputFrame input;
    float dt = dtFixed;
    if (replay) {
      auto next = replay->Next();
      if (!next) return kExitDone;
      dt = next->first;
      input = next->second;
      InputFrame ignored;  // the window still needs its events pumped
      if (!s.display->Poll(ignored)) return kExitDone;
    } else {
      if (!s.display->Poll(input)) return kExitDone;
      if (s.display->minimized()) {
        // No frame runs while minimised; the focus it lost pauses the run on return.
        focusLostWhileMinimized = focusLostWhileMinimized || input.focusLost;
        s.display->WaitForEvents();
        last = std::chrono::steady_clock::now();
        continue;
      }
      input.focusLost = input.focusLost || std::exchange(focusLostWhileMinimized, false);
      if (!fixedDt) {
        dt = std::min(std::chrono::duration<float>(frameStart - last).count(), 1.0f / 3.0f);
      }
      if (script) {
        const ScriptRunner::Status status = script->Next(dt, s.display->size(), input);
        scriptRunning = status == ScriptRunner::Status::Running;
        switch (status) {
          case ScriptRunner::Status::Failed:
            std::cerr << script->failure() << '\n';
            log::Error(script->failure());
            return kExitScriptFailed;
          case ScriptRunner::Status::Quit: return kExitDone;
          case ScriptRunner::Status::Finished:
            // A headless script without a frame limit ends the run when it ends.
            if (o.headless && !o.frames && !o.seconds) return kExitDone;
            break;
          case ScriptRunner::Status::Running: break;
        }
      }
      if (App::inputFilter) App::inputFilter(input);
      if (o.touch) touch.Apply(input);
      if (recorder) recorder->Write(dt, input);
    }
    const std::chrono::duration<float, std::milli> interval = frameStart - last;
    last = frameStart;
    Input::SetScreenSize(s.display->size());
    Input::SetFrameTime(dt);
    Input::Publish(input);
    World::Get().RunFrame(dt);
    s.display->Present();
    if (!o.frameTimesFile.empty()) {
      const std::chrono::duration<float, std::milli> work = std::chrono::steady_clock::now() - frameStart;
      frameTimes.push_back({interval.count(), work.count()});
    }
    ++frames;
    if (s.quitStatus) return *s.quitStatus;
    if (o.frames && frames >= *o.frames) return EndOfLimit(script, scriptRunning, "--frames");
    if (o.seconds && Time::unscaledTime() >= *o.seconds) return EndOfLimit(script, scriptRunning, "--seconds");
    if (!o.headless && !o.dt) {
      const auto due = pacer.Next(frameStart, std::chrono::steady_clock::now(), Time::targetFrameRate());
      s.display->ShowBy(due);
      std::this_thread::sleep_until(due);
    } else {
      s.display->ShowBy(std::chrono::steady_clock::now());
    }
  }
}

const settings::Name kLanguageSetting{"language"};

}  // namespace

const AppOptions& App::options() { return State().options; }
void App::SetOptions(const AppOptions& options) { State().options = options; }

bool App::isEditor() { return !State().options.headless && State().options.target == RuntimeTarget::Debug; }

std::string App::DeviceLanguage() {
  if (auto forced = settings::Find(kLanguageSetting)) return *forced;
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* v = std::getenv(var); v && *v) return LanguageFromLocale(v);
  }
  return "Unknown";
}

Vec2 App::screenSize() {
  auto& s = State();
  // Until a display is open, the size asked for in the options stands in for the real one.
  return s.display ? s.display->size() : Vec2(s.options.width, s.options.height);
}

void App::Quit(int status) {
  std::optional<int>& quit = State().quitStatus;
  if (!quit || *quit == kExitDone) quit = status;
}

void App::QuitWithError(const std::string& message) {
  std::cerr << "rollingball: " << message << '\n';
  log::Error(message);
  Quit(kExitFatal);
}

bool App::Screenshot(const std::string& file) {
  auto& s = State();
  return s.display && s.display->Screenshot(file);
}

int App::Run(const AppOptions& options) {
  RunState& s = State();
  s.options = options;
  s.quitStatus.reset();
  stopSignal = 0;
  InstallStopSignals();

  std::optional<ScriptRunner> script;
  std::unique_ptr<InputRecorder> recorder;
  std::unique_ptr<InputReplay> replay;
  try {
    if (!options.scriptFile.empty()) script.emplace(ScriptRunner::Load(options.scriptFile));
  } catch (const ScriptError& e) {
    // A script that cannot run is bad usage, like any other argument that cannot.
    std::cerr << "rollingball: " << e.what() << '\n';
    return kExitUsage;
  }
  try {
    if (!options.replayFile.empty()) {
      replay = std::make_unique<InputReplay>(options.replayFile);
      Random::Seed(replay->header().seed);
      Clock::Pin(std::chrono::system_clock::time_point(std::chrono::seconds(replay->header().clockStartSeconds)));
      for (auto& [name, value] : replay->header().settings.items()) settings::Set(name, value.get<std::string>());
    } else if (!options.recordFile.empty()) {
      RecordingHeader header;
      header.seed = Random::seed();
      auto now = std::chrono::system_clock::now();
      header.clockStartSeconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
      // The recorded run uses the same whole-second clock its replay will.
      Clock::Pin(std::chrono::system_clock::time_point(std::chrono::seconds(header.clockStartSeconds)));
      // Secrets (the SDK's cipher settings) never go into a recording.
      header.settings = nlohmann::json::object();
      for (auto& [name, value] : settings::All()) {
        if (name.rfind("sdk.aes.", 0) != 0) header.settings[name] = value;
      }
      recorder = std::make_unique<InputRecorder>(options.recordFile, header);
    }
  } catch (const std::exception& e) {
    std::cerr << "rollingball: " << e.what() << '\n';
    return kExitFatal;
  }
  // Version 1 recordings were made before keys and the pad steered or paused.
  Input::SetKeysAndPadIntent(!replay || replay->header().version >= 2);
  // The modules install the widget lookup the script's hooks copy.
  app::InstallModules();
  if (script) {
    script->hooks.setAutopilot = setAutopilot;
    script->hooks.findWidget = findWidget;
    script->hooks.screenshot = [](const std::string& file) { return App::Screenshot(file); };
  }

  try {
    prefs::Open();  // a data folder in use by another process ends the start-up here
  } catch (const std::exception& e) {
    std::cerr << "rollingball: " << e.what() << '\n';
    return kExitFatal;
  }
  audio::Open(options.headless ? audio::Output::Silent : audio::Output::Device);
  audio::Install();

  s.display = makeDisplay ? makeDisplay(options) : std::make_unique<NullDisplay>(Vec2(options.width, options.height));
  if (!s.display) {
    std::cerr << "rollingball: no display could be opened\n";
    audio::Close();
    return kExitFatal;
  }
  Input::SetScreenSize(s.display->size());
  if (onStart) onStart();

  // The first scene loads now, so that a broken file ends the start-up with status 1.
  World& world = World::Get();
  Scene* scene = world.CreateScene(options.firstScene, SceneManager::BuildIndexOf(options.firstScene));
  try {
    if (!SceneManager::Exists(options.firstScene)) {
      throw DataError("Scenes/" + options.firstScene + ".json: no such scene");
    }
    LoadSceneFile(options.firstScene, scene);
    for (auto& f : world.stages.sceneLoaded) f(scene);
  } catch (const std::exception& e) {
    std::cerr << "rollingball: " << e.what() << '\n';
    log::Error(e.what());
    s.display.reset();
    audio::Close();
    return kExitFatal;
  }

  int status = kExitDone;
  std::vector<FrameTime> frameTimes;
  try {
    status = RunLoop(s, script, recorder, replay, frameTimes);
  } catch (const std::exception& e) {
    // A broken line of a replayed recording: the run stops, and shuts down as usual
    // below so that the managers still save what the run did.
    std::cerr << "rollingball: " << e.what() << '\n';
    log::Error(e.what());
    status = kExitFatal;
  }
  if (!options.screenshotFile.empty() && !App::Screenshot(options.screenshotFile)) {
    log::Error("could not write the screenshot " + options.screenshotFile);
    if (status == kExitDone) status = kExitFatal;
  }
  if (!options.frameTimesFile.empty()) WriteFrameTimes(options.frameTimesFile, frameTimes);
  if (onExit) onExit();
  // Everything of the scenes goes first: managers save on destruction.
  world.Reset();
  if (options.dumpPrefs) std::cout << prefs::DumpJson() << std::endl;
  prefs::Close();
  s.display.reset();
  audio::Close();
  return status;
}

}  // namespace rb
