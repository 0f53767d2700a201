/*
 * Runs the procedures as the states of one unnamed machine, created in the FSM manager and owned
 * by this object. Initialize must come first, then StartProcedure; queries and updates go through
 * Machine, which throws until the machine exists. Shutdown gives the machine back, after which
 * Initialize is needed again.
 */
#include "frame/fsm/procedure_manager.h"

#include "frame/fsm/game_framework_exception.h"

ProcedureBase* ProcedureManager::CurrentProcedure() const {
  // Null between Initialize and StartProcedure.
  return static_cast<ProcedureBase*>(Machine().CurrentState());
}

float ProcedureManager::CurrentProcedureTime() const { return Machine().CurrentStateTime(); }

void ProcedureManager::Initialize(std::shared_ptr<IFsmManager> fsmManager,
                                  const std::vector<std::shared_ptr<ProcedureBase>>& procedures) {
  if (fsmManager == nullptr) throw GameFrameworkException("FSM manager is invalid.");
  m_FsmManager = std::move(fsmManager);
  // The machine is stored only once CreateFsm returns, so an OnInit that calls back into this
  // manager's queries gets the "initialize first" exception. The list is rebuilt because a vector
  // of ProcedureBase pointers does not convert to one of state pointers.
  m_ProcedureFsm = m_FsmManager->CreateFsm<IProcedureManager>(
      this, FsmStateList<IProcedureManager>(procedures.begin(), procedures.end()));
}

void ProcedureManager::StartProcedure(const StateType& procedureType) {
  Machine().Start(procedureType);
}

bool ProcedureManager::HasProcedure(const StateType& procedureType) const {
  return Machine().HasState(procedureType);
}

ProcedureBase* ProcedureManager::GetProcedure(const StateType& procedureType) const {
  // Every state of this machine came in as a ProcedureBase.
  return static_cast<ProcedureBase*>(Machine().GetState(procedureType));
}

void ProcedureManager::Update() { OnUpdate(1.0f, 1.0f); }

void ProcedureManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  // Calls the hook directly and not through Fsm::Update, so CurrentProcedureTime does not advance
  // here; it grows when the FSM manager ticks the machine.
  RunningProcedure().OnUpdate(m_ProcedureFsm.get(), elapseSeconds, realElapseSeconds);
}

void ProcedureManager::Shutdown() {
  if (m_FsmManager != nullptr && m_ProcedureFsm != nullptr) {
    // Ends in Fsm::Shutdown, so the current procedure gets no OnLeave. A second Shutdown finds
    // both pointers null and does nothing.
    m_FsmManager->DestroyFsm<IProcedureManager>();
    m_ProcedureFsm = nullptr;
  }
  m_FsmManager = nullptr;
}

IFsm<IProcedureManager>& ProcedureManager::Machine() const {
  if (m_ProcedureFsm == nullptr) throw GameFrameworkException("You must initialize procedure first.");
  return *m_ProcedureFsm;
}

ProcedureBase& ProcedureManager::RunningProcedure() const {
  ProcedureBase* current = CurrentProcedure();
  if (current == nullptr) throw GameFrameworkException("Current state is invalid.");
  return *current;
}
