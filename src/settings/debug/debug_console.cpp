/*
 * Hooks scene loading so that the debug console object is created once the setting asks for it.
 */
#include "settings/debug/debug_console.h"

#include "platform/core/settings.h"
#include "platform/scene/world.h"
#include "settings/debug/debug_mgr.h"
#include "settings/debug/show_fps.h"

void InstallDebugConsole() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  rb::World::Get().stages.sceneLoaded.push_back([](rb::Scene*) {
    // Evaluated at every scene load; a DebugMgr that already exists, even one the scene brought,
    // prevents a second console.
    if (!rb::settings::GetBool(kDebugConsoleSetting, false) || DebugMgr::HasInstance()) return;
    rb::GameObject* console = rb::GameObject::Create("DebugConsole");
    rb::DontDestroyOnLoad(console);
    console->AddComponent<DebugMgr>();
    console->AddComponent<show_fps>();
  });
}
