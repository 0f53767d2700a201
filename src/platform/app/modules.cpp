/*
 * Installs the module stages once per process and gives App a widget lookup for scripts, unless
 * one is already set.
 */
#include "platform/app/modules.h"

#include "platform/app/app.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"
#include "platform/ui/widget_path.h"
#include "platform/web/web_request.h"

namespace rb::app {

void InstallModules() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  physics::Install();
  tween::Install();
  ui::Install();
  web::InstallFrameStage();
  if (!App::findWidget) {
    App::findWidget = [](const std::string& path) -> std::optional<ScriptHooks::Widget> {
      auto info = ui::FindWidget(path);
      if (!info) return std::nullopt;
      // A widget covered by something else is reported as not ready, so a tap step waits for it.
      return ScriptHooks::Widget{info->active && info->interactable && info->reachable, info->center};
    };
  }
}

}  // namespace rb::app
