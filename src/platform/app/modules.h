// Plugs the runtime's modules into the frame: physics steps, tweens, UI events, web
// polling. Runs once per process.
#pragma once

namespace rb::app {

void InstallModules();

}  // namespace rb::app
