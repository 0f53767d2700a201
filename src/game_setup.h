// The game's part of the start-up: its own command-line options and the hooks it
// installs into the app before the frame loop runs.
#pragma once

#include <CLI/CLI.hpp>

#include "platform/app/app.h"

void AddGameOptions(CLI::App& cli);
void InstallGame(rb::AppOptions& options);
