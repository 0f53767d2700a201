/*
 * Closes the open screens before showing UI_Game; in the reverse order the closing would take the
 * HUD away as well.
 */
#include "frame/launch/procedure_main_game.h"

#include "services/screens/screen_close.h"

template <class M>
void Procedure_MainGameT<M>::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  CloseAllScreens<M>();
  M::ScreenManager::Instance()->ShowUIView("UI_Game", "");
}

template class Procedure_MainGameT<DidUdivMode>;
template class Procedure_MainGameT<TesselMode>;
template class Procedure_MainGameT<VozedOvudMode>;
