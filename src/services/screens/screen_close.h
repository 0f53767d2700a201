// Closing screens the way the mode does it: DidUdiv and VozedOvud destroy a closed
// screen (the next showing builds it anew), Tessel hides it and keeps it with its
// state for the next ShowUIView. Screens, procedures and the level root close through
// these, so that the code that closes is written once for all modes.
#pragma once

#include <string>

#include "services/screens/ui_ctrl.h"
#include "services/screens/ui_mgr.h"

// Closes the open screen `name` (the part after its last "/"); nothing when no such
// screen is open.
template <class M>
void CloseScreen(const std::string& name) {
  auto* screens = M::ScreenManager::Instance();
  if constexpr (kKeepsScreens<M>) {
    screens->HideUIView(name);
  } else {
    screens->RemoveUIView(name);
  }
}

// A screen closing itself: screens are cached under their object's name.
template <class M>
void CloseScreen(const UI_ctrlT<M>& screen) {
  CloseScreen<M>(screen.gameObject()->name());
}

// Closes every screen opened by name (sub-views stay with their parents).
template <class M>
void CloseAllScreens() {
  auto* screens = M::ScreenManager::Instance();
  if constexpr (kKeepsScreens<M>) {
    screens->HideAllViews();
  } else {
    screens->RemoveAllViews();
  }
}
