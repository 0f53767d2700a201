// The application: command-line options, the frame loop (input, then the world's
// stages), frame pacing, and what happens at exit. Game code sets the options from
// its command line and calls App::Run.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/display.h"
#include "platform/app/script.h"

namespace rb {

enum class RuntimeTarget { Debug, Android, WeChat };

struct AppOptions {
  bool headless = false;
  std::optional<float> dt;           // fixed frame time
  std::optional<long long> frames;   // quit after this many frames
  std::optional<float> seconds;      // quit after this much unscaled time
  std::string firstScene;
  RuntimeTarget target = RuntimeTarget::Debug;
  std::string scriptFile;
  std::string recordFile;
  std::string replayFile;
  std::string screenshotFile;
  std::string frameTimesFile;  // per frame: interval and work in milliseconds, written at exit
  bool touch = false;
  bool dumpPrefs = false;
  int width = 540;
  int height = 960;
};

// Exit statuses of the process.
enum ExitStatus { kExitDone = 0, kExitFatal = 1, kExitUsage = 2, kExitScriptFailed = 3 };

class App {
 public:
  // Runs until a quit condition; returns the exit status.
  static int Run(const AppOptions& options);

  static const AppOptions& options();
  // Sets the options without running (tests of code that reads them).
  static void SetOptions(const AppOptions& options);
  static RuntimeTarget target() { return options().target; }
  // The desktop editor: a windowed debug run (mouse input is the editor's input).
  static bool isEditor();
  static bool isHeadless() { return options().headless; }
  static bool touchMode() { return options().touch; }
  // Device language name: "ChineseSimplified", "ChineseTraditional", "Chinese",
  // "English", "French", "Japanese", ..., or "Unknown"; `--set language=NAME` overrides
  // the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
  static std::string DeviceLanguage();
  static Vec2 screenSize();
  // Ends the loop after this frame with the status; a failure already reported keeps
  // its status.
  static void Quit(int status = kExitDone);
  // Content the game cannot run without is broken (a table, the bundle manifest): says
  // so on stderr and in the log, and ends the loop after this frame with status 1.
  static void QuitWithError(const std::string& message);
  // Writes a PNG of the last frame (false when there is nothing to read from).
  static bool Screenshot(const std::string& file);

  // Hooks that game code or other modules install before Run.
  static inline std::function<void(bool)> setAutopilot;
  // Rewrites each frame's input after the devices or the script gave it, before it is
  // recorded, turned into touches (--touch) and published: the autopilot's hand.
  static inline std::function<void(InputFrame&)> inputFilter;
  static inline std::function<std::optional<ScriptHooks::Widget>(const std::string&)> findWidget;
  // Builds the display; installed by the renderer (default: NullDisplay).
  static inline std::function<std::unique_ptr<Display>(const AppOptions&)> makeDisplay;
  // Runs once before the first frame (e.g. install module stages) and at exit.
  static inline std::function<void()> onStart, onExit;
};

}  // namespace rb
