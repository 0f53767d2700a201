/*
 * Draws the collected log lines in a window, through a GUI pass registered in OnEnable and removed
 * in OnDisable. The flag, count and list are static, so Log and Switch work without an instance.
 */
#include "settings/debug/debug_mgr.h"

#include "base/debugger.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(DebugMgr);

// The game's log lines on the Android target fill the console's list.
[[maybe_unused]] static const bool kConsoleFed = (Debugger::consoleSink = &DebugMgr::Log, true);
namespace gui = rb::debug_gui;

void DebugMgr::Switch() {
  DebugInfo = !DebugInfo;
  if (!DebugInfo) return;
  DebugCount += 1;
  // With DebugCount at 2, showing the window leaves the single line "3"; hiding it keeps the
  // lines.
  errorInfoList.clear();
  errorInfoList.push_back(std::to_string(DebugCount));
}

void DebugMgr::OnEnable() {
  guiPass_ = gui::AddPass([this] { OnGUI(); });
}

void DebugMgr::OnDisable() { gui::RemovePass(guiPass_); }

// F3 does on a desktop what the "ShowError" button does.
void DebugMgr::Update() {
  // Only flips the flag; unlike Switch, it keeps the lines and the count.
  if (rb::Input::GetKeyDown("f3")) DebugInfo = !DebugInfo;
}

void DebugMgr::OnGUI() {
  gui::BeginCorner("DebugMgr");
  gui::Space(40);
  if (gui::Button("ShowError")) {
    DebugInfo = !DebugInfo;
  } else if (gui::Button("Clear")) {
    errorInfoList.clear();
  }
  gui::EndCorner();
  if (!DebugInfo) return;
  if (gui::BeginWindow(1, "Debug Error Window", errorInfoWindowRect)) {
    gui::BeginScrollView({800, 600}, errorInfoPos);
    gui::Space(30);
    // The list stays locked while it is drawn, which keeps the string views valid. Logging to the
    // console inside this callback would lock the same mutex again.
    errorInfoList.Read([](const auto& lines) {
      gui::Lines(lines.size(), [&](std::size_t i) -> std::string_view { return lines[i]; });
    });
    gui::EndScrollView();
  }
  gui::EndWindow();
}
