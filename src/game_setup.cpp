#include "game_setup.h"

void AddGameOptions(CLI::App&) {}

void InstallGame(rb::AppOptions&) {}
