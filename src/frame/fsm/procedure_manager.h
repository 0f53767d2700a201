// The process-wide procedure manager. Each mode's launch initialises it with a fresh
// registry and fresh procedures, which simply replaces the previous mode's machine.
#pragma once

#include <memory>
#include <vector>

#include "frame/fsm/iprocedure_manager.h"
#include "base/singleton.h"

class ProcedureManager final : public BaseManager<ProcedureManager>, public IProcedureManager {
 public:
  // Every query and start raises "You must initialize procedure first." before
  // Initialize.
  ProcedureBase* CurrentProcedure() const override;
  // Reads 0 while the launch component ticks through OnUpdate, which bypasses the
  // machine's clock.
  float CurrentProcedureTime() const override;

  void Initialize(std::shared_ptr<IFsmManager> fsmManager,
                  const std::vector<std::shared_ptr<ProcedureBase>>& procedures) override;

  using IProcedureManager::StartProcedure;
  void StartProcedure(const StateType& procedureType) override;
  using IProcedureManager::HasProcedure;
  bool HasProcedure(const StateType& procedureType) const override;
  using IProcedureManager::GetProcedure;
  ProcedureBase* GetProcedure(const StateType& procedureType) const override;

  // OnUpdate(1, 1).
  void Update();
  // Calls the current procedure's OnUpdate directly (not the machine's Update), so the
  // procedure time is not advanced.
  void OnUpdate(float elapseSeconds, float realElapseSeconds);
  // Destroys the procedure machine in its registry and forgets both.
  void Shutdown();

  // How code outside the procedures moves the flow on.
  template <class T>
  void ChangeProcedure() {
    RunningProcedure().ChangeState<T>(m_ProcedureFsm.get());
  }

 private:
  IFsm<IProcedureManager>& Machine() const;
  // The current procedure; raises "Current state is invalid." before the machine is
  // started (rather than calling through nothing).
  ProcedureBase& RunningProcedure() const;

  std::shared_ptr<IFsmManager> m_FsmManager;
  std::shared_ptr<IFsm<IProcedureManager>> m_ProcedureFsm;
};
