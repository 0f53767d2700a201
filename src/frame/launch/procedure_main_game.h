// The main-game procedure of a mode: a level is being played under the HUD. It closes
// every screen (Tessel hides them; the main screen is shown again later) and opens
// the HUD.
#pragma once

#include "frame/fsm/procedure_base.h"
#include "services/mode/mode_traits.h"

template <class M>
class Procedure_MainGameT : public ProcedureBase {
 public:
  void OnEnter(IFsm<IProcedureManager>* procedureOwner) override;
};

class Procedure_MainGame final : public Procedure_MainGameT<DidUdivMode> {};
class Procedure_MainGame_Tessel final : public Procedure_MainGameT<TesselMode> {};
class Procedure_MainGame_Water final : public Procedure_MainGameT<VozedOvudMode> {};

extern template class Procedure_MainGameT<DidUdivMode>;
extern template class Procedure_MainGameT<VozedOvudMode>;
extern template class Procedure_MainGameT<TesselMode>;
