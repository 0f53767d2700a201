// Base of every state of a machine owned by a T. A machine holds one state object per
// class; the hooks do nothing unless a state overrides them.
#pragma once

#include <type_traits>

#include "frame/fsm/game_framework_exception.h"
#include "frame/fsm/ifsm.h"
#include "frame/fsm/state_type.h"

template <class T> class Fsm;

template <class T>
class FsmState {
 public:
  virtual ~FsmState() = default;

  // Once, when the machine is created.
  virtual void OnInit(IFsm<T>* /*fsm*/) {}
  // When the state becomes current.
  virtual void OnEnter(IFsm<T>* /*fsm*/) {}
  // Every tick while current.
  virtual void OnUpdate(IFsm<T>* /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  // When the state stops being current; isShutdown when the machine is being cleared.
  virtual void OnLeave(IFsm<T>* /*fsm*/, bool /*isShutdown*/) {}
  // When the machine is cleared.
  virtual void OnDestroy(IFsm<T>* /*fsm*/) {}

  // How a state leaves itself. `fsm` must be an Fsm<T> (another IFsm is a type error,
  // std::bad_cast).
  template <class TState>
  void ChangeState(IFsm<T>* fsm) {
    static_assert(std::is_base_of_v<FsmState<T>, TState>, "not a state of this machine");
    ChangeState(fsm, StateType::Of<TState>());
  }
  void ChangeState(IFsm<T>* fsm, const StateType& stateType);
};

// Raises the message for a type that is none or cannot be a state of a T machine.
template <class T>
void ValidateStateType(const StateType& stateType) {
  if (stateType.IsNone()) throw GameFrameworkException("State type is invalid.");
  if (!stateType.IsKindOf<FsmState<T>>()) {
    throw GameFrameworkException("State type '" + stateType.FullName() + "' is invalid.");
  }
}

// ChangeState needs the machine's definition.
#include "frame/fsm/fsm.h"

template <class T>
void FsmState<T>::ChangeState(IFsm<T>* fsm, const StateType& stateType) {
  if (fsm == nullptr) throw GameFrameworkException("FSM is invalid.");
  Fsm<T>& machine = dynamic_cast<Fsm<T>&>(*fsm);
  ValidateStateType<T>(stateType);
  machine.ChangeState(stateType);
}
