// The machine as its states and callers see it. The generic forms name the state class
// at compile time and forward to the StateType forms.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "frame/fsm/state_type.h"

template <class T> class FsmState;

template <class T>
class IFsm {
 public:
  virtual ~IFsm() = default;

  virtual const std::string& Name() const = 0;
  virtual T* Owner() const = 0;
  virtual int FsmStateCount() const = 0;
  virtual bool IsRunning() const = 0;
  virtual bool IsDestroyed() const = 0;
  virtual FsmState<T>* CurrentState() const = 0;
  virtual float CurrentStateTime() const = 0;

  template <class TState>
  void Start() {
    static_assert(std::is_base_of_v<FsmState<T>, TState>, "not a state of this machine");
    Start(StateType::Of<TState>());
  }
  virtual void Start(const StateType& stateType) = 0;
  template <class TState>
  bool HasState() const {
    static_assert(std::is_base_of_v<FsmState<T>, TState>, "not a state of this machine");
    return HasState(StateType::Of<TState>());
  }
  virtual bool HasState(const StateType& stateType) const = 0;
  // The state of exactly that class, or nullptr.
  template <class TState>
  TState* GetState() const {
    static_assert(std::is_base_of_v<FsmState<T>, TState>, "not a state of this machine");
    return static_cast<TState*>(GetState(StateType::Of<TState>()));
  }
  virtual FsmState<T>* GetState(const StateType& stateType) const = 0;
  virtual std::vector<FsmState<T>*> GetAllStates() const = 0;
  // Clears `results`, then appends every state.
  virtual void GetAllStates(std::vector<FsmState<T>*>* results) const = 0;

  virtual bool HasData(const std::string& name) const = 0;
  // The stored value, or an empty std::any when absent.
  virtual std::any GetData(const std::string& name) const = 0;
  // The stored value as TData, or nullptr when absent; a value of another type is a
  // type error (std::bad_any_cast).
  template <class TData>
  TData* GetData(const std::string& name) {
    std::any* value = FindData(name);
    return value ? &std::any_cast<TData&>(*value) : nullptr;
  }
  // Inserts or overwrites; any copyable value converts to std::any.
  virtual void SetData(const std::string& name, std::any data) = 0;
  virtual bool RemoveData(const std::string& name) = 0;

 protected:
  // Validates the name like every data operation; nullptr when absent.
  virtual std::any* FindData(const std::string& name) = 0;
};
