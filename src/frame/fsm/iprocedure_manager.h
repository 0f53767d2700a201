// The game's top-level flow as one machine of procedures.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "frame/fsm/ifsm_manager.h"
#include "frame/fsm/procedure_base.h"
#include "frame/fsm/state_type.h"

class IProcedureManager {
 public:
  virtual ~IProcedureManager() = default;

  virtual ProcedureBase* CurrentProcedure() const = 0;
  virtual float CurrentProcedureTime() const = 0;

  // Builds the procedure machine in `fsmManager`; every procedure's OnInit runs here,
  // in order.
  virtual void Initialize(std::shared_ptr<IFsmManager> fsmManager,
                          const std::vector<std::shared_ptr<ProcedureBase>>& procedures) = 0;

  template <class T>
  void StartProcedure() {
    static_assert(std::is_base_of_v<ProcedureBase, T>, "not a procedure");
    StartProcedure(StateType::Of<T>());
  }
  virtual void StartProcedure(const StateType& procedureType) = 0;

  template <class T>
  bool HasProcedure() const {
    static_assert(std::is_base_of_v<ProcedureBase, T>, "not a procedure");
    return HasProcedure(StateType::Of<T>());
  }
  virtual bool HasProcedure(const StateType& procedureType) const = 0;

  // The procedure of exactly that class, or nullptr.
  template <class T>
  T* GetProcedure() const {
    static_assert(std::is_base_of_v<ProcedureBase, T>, "not a procedure");
    return static_cast<T*>(GetProcedure(StateType::Of<T>()));
  }
  virtual ProcedureBase* GetProcedure(const StateType& procedureType) const = 0;
};
