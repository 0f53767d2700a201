// rollingball: the command line, then the app's frame loop.
#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>

#include "base/my_gamemanager.h"
#include "game_setup.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/settings.h"
#include "platform/render/render.h"

namespace {

// Seconds or a count of frames: a finite number above 0 and at most `most`, with a
// message in those words (CLI11's own range check prints the largest double).
CLI::Validator NumberAbove0(double most, bool whole, const std::string& what) {
  // std::stod stops at the first character it cannot use, so `used` is compared with the whole
  // length: "5abc" gives 1 against 4 and is refused. An empty text makes it throw and passes the
  // length test as 0 == 0, but `value` is still 0 and fails `value > 0`.
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        double value = 0;
        std::size_t used = 0;
        try {
          value = std::stod(text, &used);
        } catch (const std::exception&) {
          used = 0;
        }
        const bool fits = used == text.size() && std::isfinite(value) && value > 0 && value <= most &&
                          (!whole || value == std::floor(value));
        // CLI11 takes an empty result as accepted and any other text as the error to print.
        return fits ? "" : "expects " + what + ", got '" + text + "'";
      },
      "");
}

// Below, an empty string means that the option was not given, so an explicit empty value is
// refused here rather than silently ignored.
const CLI::Validator kNotEmpty(
    [](std::string& text) -> std::string { return text.empty() ? "expects a value, got an empty one" : ""; }, "");

const char* LauncherScene(CurGame product) {
  return product == CurGame::Fennling ? "SceneMain_Fenn" : "SceneMain_Dasher";
}

}  // namespace

// Options are parsed into locals and `options` first and applied afterwards: paths, log file,
// product, then the --set items in order. InstallGame and App::Run come last, so they start with
// all of these in place.
int main(int argc, char** argv) {
  CLI::App cli{"rollingball: steer a rolling ball along floating tracks."};
  cli.set_version_flag("--version", "rollingball " ROLLINGBALL_VERSION);
  rb::AppOptions options;
  float dt = 0, seconds = 0;
  long long frames = 0;
  std::string product, target = "debug", dataDir, content, logFile;
  std::vector<std::string> sets;

  cli.add_flag("--headless", options.headless, "no window, silent audio, fixed frame time");
  // A frame is never longer than the 1/3 s the frame loop caps a real frame at.
  cli.add_option("--dt", dt, "fixed frame time in seconds, at most 1/3 (headless default 1/60)")
      ->check(NumberAbove0(1.0 / 3, false, "seconds above 0 and at most 0.333 (a frame is at most 1/3 s)"));
  // The option pointer is kept because `frames` alone is not tested later: it tells whether the
  // option was on the command line.
  auto* framesOpt = cli.add_option("--frames", frames, "quit after N frames")
                        ->check(NumberAbove0(1e15, true, "a whole number of frames above 0"));
  auto* secondsOpt = cli.add_option("--seconds", seconds, "quit after S seconds of unscaled time")
                         ->check(NumberAbove0(1e9, false, "a number of seconds above 0"));
  cli.add_option("--scene", options.firstScene, "first scene (default: the product's launcher scene)")->check(kNotEmpty);
  cli.add_option("--product", product, "MarshDasher|Fennling")->check(CLI::IsMember({"MarshDasher", "Fennling"}));
  cli.add_option("--target", target, "debug|android|wechat")->check(CLI::IsMember({"debug", "android", "wechat"}));
  cli.add_option("--data-dir", dataDir, "persistent store folder (default: $XDG_DATA_HOME/rollingball)")
      ->check(kNotEmpty);
  cli.add_option("--content", content, "content root")->check(kNotEmpty);
  cli.add_option("--set", sets, "NAME=VALUE: an app switch or a setting (sdk.server, language, ...)");
  cli.add_option("--script", options.scriptFile, "automation script (JSON lines)")->check(CLI::ExistingFile);
  cli.add_flag("--touch", options.touch, "mouse drags become touches");
  cli.add_option("--log-file", logFile, "every log line also goes to FILE")->check(kNotEmpty);
  cli.add_option("--screenshot", options.screenshotFile, "PNG of the last frame at exit")->check(kNotEmpty);
  cli.add_option("--frame-times", options.frameTimesFile, "each frame's interval and work in ms, to FILE at exit")
      ->check(kNotEmpty);
  // Kept so that --replay can exclude it: a run either records or replays.
  auto* recordOpt = cli.add_option("--record", options.recordFile, "record the input to FILE")->check(kNotEmpty);
  cli.add_option("--replay", options.replayFile, "replay a recorded input FILE")->excludes(recordOpt)->check(CLI::ExistingFile);
  cli.add_flag("--dump-prefs", options.dumpPrefs, "print the persistent store as one JSON object at exit");
  AddGameOptions(cli);
  cli.footer(
      "exit status: 0 done, 1 fatal error (message on stderr), 2 bad usage, 3 a script step failed or "
      "timed out");

  // --help and --version also arrive here as exceptions; `cli.exit` prints their text and returns
  // 0. CLI11's own error codes are all folded into the one usage status.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = cli.exit(e);
    return code == 0 ? 0 : rb::kExitUsage;
  }

  // The validator refuses 0, so 0 can only mean that --dt was absent. `options.dt` then stays
  // unset, and the frame loop uses 1/60 s when headless and measured time otherwise.
  if (dt > 0) options.dt = dt;
  if (*framesOpt) options.frames = frames;
  if (*secondsOpt) options.seconds = seconds;
  if (!content.empty()) rb::paths::SetContentRoot(content);
  if (!dataDir.empty()) rb::paths::SetDataDir(dataDir);
  if (!logFile.empty() && !rb::log::OpenFile(logFile)) {
    std::cerr << "rollingball: cannot open the log file " << logFile << '\n';
    return rb::kExitFatal;
  }
  // The IsMember check leaves only three possible texts, so the last branch is "debug".
  options.target = target == "android" ? rb::RuntimeTarget::Android
                   : target == "wechat" ? rb::RuntimeTarget::WeChat
                                        : rb::RuntimeTarget::Debug;
  // Applied before the --set items, so a --set of the same switch has the last word.
  if (!product.empty()) MyGamemanager::SetSwitch("curGame", product);
  for (const auto& item : sets) {
    // Only the first '=' splits: "a=b=c" sets a to "b=c". "a=" gives an empty value, while "=b"
    // has no name and is refused.
    auto eq = item.find('=');
    if (eq == std::string::npos || eq == 0) {
      std::cerr << "rollingball: --set expects NAME=VALUE, got '" << item << "'\n";
      return rb::kExitUsage;
    }
    std::string name = item.substr(0, eq), value = item.substr(eq + 1);
    if (name == "language") {
      // The device language the game reads; a launcher language name also sets the switch.
      rb::settings::Set(name, value);
      // The result is not checked: a language the switch refuses still stands as the setting.
      MyGamemanager::SetSwitch(name, value);
    } else if (MyGamemanager::HasSwitch(name)) {
      // Switches are tried before settings, so a name found in both changes only the switch.
      if (!MyGamemanager::SetSwitch(name, value)) {
        std::cerr << "rollingball: --set " << name << ": '" << value << "' is not a valid value\n";
        return rb::kExitUsage;
      }
    } else if (rb::settings::IsDeclared(name)) {
      rb::settings::Set(name, value);
    } else {
      std::string known;
      for (const auto& setting : rb::settings::DeclaredNames()) known += " " + setting;
      std::cerr << "rollingball: --set " << name << ": no app switch or setting of that name (settings:" << known
                << ")\n";
      return rb::kExitUsage;
    }
  }
  // Chosen after the loop because --product or --set may have changed `curGame`.
  if (options.firstScene.empty()) options.firstScene = LauncherScene(MyGamemanager::curGame);
  // A headless run only needs a GL context (hundreds of milliseconds to make on a
  // software rasteriser) when it is asked for pictures.
  if (!options.headless || !options.screenshotFile.empty() || rb::ScriptRunner::TakesScreenshots(options.scriptFile)) {
    // Left unset otherwise, in which case App::Run falls back to a NullDisplay of the configured
    // width and height.
    rb::App::makeDisplay = rb::render::MakeDisplay;
  }
  // A returned status ends the program before the frame loop, even when it is 0: the test is
  // whether the optional holds a value.
  if (const auto status = InstallGame(options)) return *status;
  return rb::App::Run(options);
}
