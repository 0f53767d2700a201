// The developer's way to the console: with --debug-console (the setting "debug.console"),
// an object carrying DebugMgr and show_fps joins the first scene and stays on every scene.
#pragma once

#include "platform/core/settings.h"

inline const rb::settings::Name kDebugConsoleSetting{"debug.console"};

// Watches scene loads for the setting (once; later calls do nothing). Call before the
// app runs.
void InstallDebugConsole();
