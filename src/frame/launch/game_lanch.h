// The launch component of a mode's scene. Its creation runs the mode's own first step
// (Tessel: the test switch clears the store), turns multi-touch off, sets 60
// frames per second, loads the mode's save record, creates the mode's managers as
// children of its object (they die with the scene), initialises the screen manager
// and starts a fresh procedure machine in the launch procedure; every frame it ticks
// that machine with the constant 1.0.
#pragma once

#include "frame/launch/add_manager.h"
#include "base/singleton.h"
#include "services/mode/mode_traits.h"

template <class M, class Self>
class GameLanchOf : public SingletonAutoMono<Self> {
 public:
  template <class T>
  T* AddManager() {
    return ::AddManager<T>(*this);
  }

 protected:
  void Awake() override;
  void Update() override;
};

class GameLanch final : public GameLanchOf<DidUdivMode, GameLanch> {
  RB_COMPONENT(GameLanch)
};

class GameLanch_Tessel final : public GameLanchOf<TesselMode, GameLanch_Tessel> {
  RB_COMPONENT(GameLanch_Tessel)
};

class GameLanch_VozedOvud final : public GameLanchOf<VozedOvudMode, GameLanch_VozedOvud> {
  RB_COMPONENT(GameLanch_VozedOvud)
};

extern template class GameLanchOf<DidUdivMode, GameLanch>;
extern template class GameLanchOf<TesselMode, GameLanch_Tessel>;
extern template class GameLanchOf<VozedOvudMode, GameLanch_VozedOvud>;
