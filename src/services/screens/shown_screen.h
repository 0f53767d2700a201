// A screen whose opening work runs each time it opens. DidUdiv and VozedOvud make a
// screen for every opening, so it opens at its start and closes when it is destroyed;
// Tessel keeps its screens and shows them again, so they open on every activation and
// close on every hiding. What an opening sets up (listeners, adverts) the closing takes
// down, so that showing a kept screen again never stacks a second set.
#pragma once

#include "services/screens/close_screens.h"
#include "services/screens/ui_ctrl.h"

template <class M>
class ShownScreenT : public UI_ctrlT<M> {
 protected:
  virtual void OnOpened() = 0;
  virtual void OnClosed() {}

  void Start() override {
    if constexpr (!kKeepsScreens<M>) OnOpened();
  }
  void OnEnable() override {
    if constexpr (kKeepsScreens<M>) OnOpened();
  }
  void OnDisable() override {
    if constexpr (kKeepsScreens<M>) OnClosed();
  }
  void OnDestroy() override {
    if constexpr (!kKeepsScreens<M>) OnClosed();
  }
};
