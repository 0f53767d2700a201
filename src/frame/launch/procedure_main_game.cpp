#include "frame/launch/procedure_main_game.h"

#include "services/screens/ui_mgr.h"

template <class M>
void Procedure_MainGameT<M>::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  auto* screens = M::ScreenManager::Instance();
  screens->RemoveAllViews();
  screens->ShowUIView("UI_Game", "");
}

template class Procedure_MainGameT<DidUdivMode>;
template class Procedure_MainGameT<VozedOvudMode>;
