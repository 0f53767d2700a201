#include "game_setup.h"

#include <iostream>
#include <string>

#include "gameplay/autopilot/autopilot.h"
#include "gameplay/autopilot/level_check.h"
#include "platform/core/settings.h"
#include "settings/debug/debug_console.h"

namespace {

bool autopilotFlag = false;
bool debugConsoleFlag = false;
std::string checkLevelsMode;

}  // namespace

void AddGameOptions(CLI::App& cli) {
  cli.add_flag("--autopilot", autopilotFlag, "the ball steers itself during runs (same input path as a player)");
  // --help lists the modes: those whose level root exists.
  cli.add_option("--check-levels", checkLevelsMode,
                 "play every level of MODE with the autopilot; one line per level; exit 1 if any level is not won")
      ->check(CLI::IsMember(LevelCheckModeNames()));
  cli.add_flag("--debug-console", debugConsoleFlag,
               "the debug console (F3 or its ShowError button) and the frame meter on every scene");
}

std::optional<int> InstallGame(rb::AppOptions&) {
  // The autopilot writes the frame's steering before the frame runs, as a player's
  // hand would; the script step {"autopilot": true} switches it on too.
  rb::App::inputFilter = [](rb::InputFrame& frame) { Autopilot::Get().Steer(frame); };
  rb::App::setAutopilot = [](bool on) { Autopilot::Get().setEnabled(on); };
  Autopilot::Get().setEnabled(autopilotFlag);
  if (debugConsoleFlag) rb::settings::Set(kDebugConsoleSetting, "true");
  InstallDebugConsole();
  // The level check plays in this process without the frame loop of the app.
  if (!checkLevelsMode.empty()) return RunLevelCheck(checkLevelsMode, std::cout);
  return std::nullopt;
}
