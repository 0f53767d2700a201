// The first procedure of a mode: picks the interface language from the device's,
// makes sure the save record owns its first ball and sky box, and hands over to the
// preload procedure on its first tick.
#pragma once

#include "frame/fsm/procedure_base.h"
#include "services/mode/mode_traits.h"

template <class M>
class Procedure_LaunchT : public ProcedureBase {
 public:
  void OnEnter(IFsm<IProcedureManager>* procedureOwner) override;
  void OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds, float realElapseSeconds) override;

 private:
  void setLocaData();
};

class Procedure_Launch final : public Procedure_LaunchT<DidUdivMode> {};
class Procedure_Launch_Tessel final : public Procedure_LaunchT<TesselMode> {};
class Procedure_Launch_Water final : public Procedure_LaunchT<VozedOvudMode> {};

extern template class Procedure_LaunchT<DidUdivMode>;
extern template class Procedure_LaunchT<TesselMode>;
extern template class Procedure_LaunchT<VozedOvudMode>;
