// Closing screens the way the mode does: DidUdiv and VozedOvud destroy a closed screen,
// Tessel keeps it and hides it (its next show finds it as it was left).
#pragma once

#include <string>

#include "services/screens/ui_mgr.h"

template <class M>
inline constexpr bool kKeepsScreens = UIMgrT<M, typename M::ScreenManager>::kKeepsScreens;

// The open screen `name` goes (Tessel: hides).
template <class M>
void CloseScreen(const std::string& name) {
  auto* screens = M::ScreenManager::Instance();
  if constexpr (kKeepsScreens<M>) {
    screens->HideUIView(name);
  } else {
    screens->RemoveUIView(name);
  }
}

// Every open screen goes (Tessel: hides).
template <class M>
void CloseAllScreens() {
  auto* screens = M::ScreenManager::Instance();
  if constexpr (kKeepsScreens<M>) {
    screens->HideAllViews();
  } else {
    screens->RemoveAllViews();
  }
}
