// The game's part of the start-up: its own command-line options and the hooks it
// installs into the app before the frame loop runs.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>

#include "platform/app/app.h"

void AddGameOptions(CLI::App& cli);
// The exit status when the game's own work ends the process before the frame loop
// (the level check); nothing when the app should run.
std::optional<int> InstallGame(rb::AppOptions& options);
