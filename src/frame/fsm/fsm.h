// A finite state machine owned by a T: one state object per state class, named data
// shared by the states, and the time spent in the current state.
#pragma once

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "frame/fsm/fsm_base.h"
#include "frame/fsm/fsm_state.h"
#include "frame/fsm/game_framework_exception.h"
#include "frame/fsm/ifsm.h"
#include "platform/core/type_name.h"

// Shared pointers: a machine copies the list but not the state objects, which stay alive while the
// caller also holds them.
template <class T>
using FsmStateList = std::vector<std::shared_ptr<FsmState<T>>>;

// Create makes the machine, Start enters the first state, Update ticks it, and states move it on
// through ChangeState. Clear or Shutdown ends it, after which it has no states left to start. The
// current state is either null or one of m_States, and IsRunning is read from that pointer alone.
template <class T>
class Fsm final : public FsmBase, public IFsm<T> {
 public:
  // Unusable until made by Create.
  Fsm() = default;

  // A machine that is not yet running. Each state is added under its exact class and
  // initialised right away, in list order.
  static std::shared_ptr<Fsm> Create(const std::string& name, T* owner, const FsmStateList<T>& states) {
    if (owner == nullptr) throw GameFrameworkException("FSM owner is invalid.");
    if (states.empty()) throw GameFrameworkException("FSM states is invalid.");
    auto fsm = std::make_shared<Fsm>();
    fsm->SetName(name);
    fsm->m_Owner = owner;
    fsm->m_IsDestroyed = false;
    for (const auto& state : states) {
      if (state == nullptr) throw GameFrameworkException("FSM states is invalid.");
      // typeid of the object gives its dynamic class, so a state and another derived from it can
      // both be added, but not two objects of one class.
      if (fsm->Find(typeid(*state)) != nullptr) {
        throw GameFrameworkException("FSM '" + OwnerName() + "' state '" +
                                     rb::FullTypeName(typeid(*state)) + "' is already exist.");
      }
      // Added before its OnInit, so a state can find itself and the earlier ones there, but not
      // the later: in a list A, B, C, the OnInit of B sees a count of 2.
      fsm->m_States.push_back(state);
      state->OnInit(fsm.get());
    }
    return fsm;
  }

  const std::string& Name() const override { return m_Name; }
  T* Owner() const override { return m_Owner; }
  std::type_index OwnerType() const override { return typeid(T); }
  int FsmStateCount() const override { return static_cast<int>(m_States.size()); }
  bool IsRunning() const override { return m_CurrentState != nullptr; }
  bool IsDestroyed() const override { return m_IsDestroyed; }
  FsmState<T>* CurrentState() const override { return m_CurrentState.get(); }
  std::string CurrentStateName() const override {
    return m_CurrentState ? rb::FullTypeName(typeid(*m_CurrentState)) : std::string();
  }
  float CurrentStateTime() const override { return m_CurrentStateTime; }

  using IFsm<T>::Start;
  void Start(const StateType& stateType) override {
    // Start is only for a machine with no current state; a running one moves by ChangeState.
    if (IsRunning()) throw GameFrameworkException("FSM is running, can not start again.");
    ValidateStateType<T>(stateType);
    std::shared_ptr<FsmState<T>> state = Find(stateType.Index());
    if (state == nullptr) {
      throw GameFrameworkException("FSM '" + OwnerName() + "' can not start state '" +
                                   stateType.FullName() + "' which is not exist.");
    }
    // The time and the current state are set before OnEnter, so that hook may already call
    // ChangeState. The local pointer keeps the state alive if the hook shuts the machine down.
    m_CurrentStateTime = 0;
    m_CurrentState = state;
    state->OnEnter(this);
  }

  using IFsm<T>::HasState;
  bool HasState(const StateType& stateType) const override {
    ValidateStateType<T>(stateType);
    return Find(stateType.Index()) != nullptr;
  }

  using IFsm<T>::GetState;
  FsmState<T>* GetState(const StateType& stateType) const override {
    ValidateStateType<T>(stateType);
    // The pointer is borrowed: the machine's reference to the state goes when it is reset.
    return Find(stateType.Index()).get();
  }

  std::vector<FsmState<T>*> GetAllStates() const override {
    std::vector<FsmState<T>*> states;
    GetAllStates(&states);
    return states;
  }
  void GetAllStates(std::vector<FsmState<T>*>* results) const override {
    if (results == nullptr) throw GameFrameworkException("Results is invalid.");
    results->clear();
    for (const auto& state : m_States) results->push_back(state.get());
  }

  bool HasData(const std::string& name) const override {
    ValidateDataName(name);
    return m_Datas.count(name) > 0;
  }
  using IFsm<T>::GetData;
  std::any GetData(const std::string& name) const override {
    ValidateDataName(name);
    auto it = m_Datas.find(name);
    return it == m_Datas.end() ? std::any() : it->second;
  }
  void SetData(const std::string& name, std::any data) override {
    ValidateDataName(name);
    m_Datas[name] = std::move(data);
  }
  bool RemoveData(const std::string& name) override {
    ValidateDataName(name);
    return m_Datas.erase(name) > 0;
  }

  void Update(float elapseSeconds, float realElapseSeconds) override {
    // Covers a machine not yet started as well as one that was reset.
    if (m_CurrentState == nullptr) return;
    // Added before the hook, so the first OnUpdate after entering already sees one tick: with
    // ticks of 0.5 the state reads 0.5, 1.0, 1.5. Only elapseSeconds counts here, not the real
    // time.
    m_CurrentStateTime += elapseSeconds;
    // Held here so that a state that shuts its own machine down stays alive until it
    // returns.
    std::shared_ptr<FsmState<T>> current = m_CurrentState;
    current->OnUpdate(this, elapseSeconds, realElapseSeconds);
  }

  // Leaves the current state (as a shutdown), destroys every state, then resets.
  void Clear() {
    // A copy, because a hook may call Shutdown, which empties m_States; the loop below still
    // reaches every state.
    FsmStateList<T> states = m_States;
    if (std::shared_ptr<FsmState<T>> current = m_CurrentState) current->OnLeave(this, true);
    for (const auto& state : states) state->OnDestroy(this);
    // Reset leaves the name alone, so a machine ended by Shutdown keeps its name and one ended by
    // Clear does not.
    m_Name.clear();
    Reset();
  }

  // Resets without running any hook.
  void Shutdown() override { Reset(); }

 private:
  friend class FsmState<T>;

  static std::string OwnerName() { return rb::FullTypeName<T>(); }

  static void ValidateDataName(const std::string& name) {
    if (name.empty()) throw GameFrameworkException("Data name is invalid.");
  }

  std::shared_ptr<FsmState<T>> Find(std::type_index type) const {
    // Matches the exact class: asking for a base class does not find a state derived from it.
    auto it = std::find_if(m_States.begin(), m_States.end(),
                           [&](const auto& state) { return std::type_index(typeid(*state)) == type; });
    return it == m_States.end() ? nullptr : *it;
  }

  std::any* FindData(const std::string& name) override {
    ValidateDataName(name);
    auto it = m_Datas.find(name);
    // Points into the map itself, so GetData<TData> can change the value in place. Adding other
    // names does not move it; removing this name or resetting the machine ends it.
    return it == m_Datas.end() ? nullptr : &it->second;
  }

  // Called through FsmState<T>::ChangeState.
  void ChangeState(const StateType& stateType) {
    if (m_CurrentState == nullptr) throw GameFrameworkException("Current state is invalid.");
    ValidateStateType<T>(stateType);
    // Looked up before anything changes, so an unknown class throws with the old state still
    // current and its OnLeave not run.
    std::shared_ptr<FsmState<T>> target = Find(stateType.Index());
    if (target == nullptr) {
      throw GameFrameworkException("FSM '" + OwnerName() + "' can not change state to '" +
                                   stateType.FullName() + "' which is not exist.");
    }
    // OnLeave still sees the old state as current, with its full time; only then is the clock
    // zeroed and the target entered. Changing to the class already current is allowed and runs
    // OnLeave and OnEnter on the same object. Both local pointers keep the states alive if a hook
    // resets the machine.
    std::shared_ptr<FsmState<T>> leaving = m_CurrentState;
    leaving->OnLeave(this, false);
    m_CurrentStateTime = 0;
    m_CurrentState = target;
    target->OnEnter(this);
  }

  void Reset() {
    m_Owner = nullptr;
    m_States.clear();
    m_Datas.clear();
    m_CurrentState = nullptr;
    m_CurrentStateTime = 0;
    // FsmManager::Update skips a machine once this is set.
    m_IsDestroyed = true;
  }

  // Not owned; the owner has to outlive its use by the states.
  T* m_Owner = nullptr;
  // In the order they were added; a machine holds a handful, so lookups are linear.
  FsmStateList<T> m_States;
  std::map<std::string, std::any> m_Datas;
  std::shared_ptr<FsmState<T>> m_CurrentState;
  float m_CurrentStateTime = 0;
  bool m_IsDestroyed = true;
};
