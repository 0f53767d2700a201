// The menu procedure of a mode: the main screen and the menu music. The main screen
// leaves it for the main-game procedure when the player starts a level.
#pragma once

#include "frame/fsm/procedure_base.h"
#include "services/mode/mode_traits.h"

template <class M>
class Procedure_MeunT : public ProcedureBase {
 public:
  void OnEnter(IFsm<IProcedureManager>* procedureOwner) override;
};

class Procedure_Meun final : public Procedure_MeunT<DidUdivMode> {};
class Procedure_Meun_Tessel final : public Procedure_MeunT<TesselMode> {};
class Procedure_Meun_Water final : public Procedure_MeunT<VozedOvudMode> {};

extern template class Procedure_MeunT<DidUdivMode>;
extern template class Procedure_MeunT<TesselMode>;
extern template class Procedure_MeunT<VozedOvudMode>;
