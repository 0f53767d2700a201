/*
 * Shows the main screen and starts the menu music on entry. It has no OnUpdate, so the machine
 * stays here until other code changes the procedure.
 */
#include "frame/launch/procedure_meun.h"

#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"

template <class M>
void Procedure_MeunT<M>::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  M::ScreenManager::Instance()->ShowUIView("UI_Main", "");
  M::SoundManager::Instance()->play_music(M::SoundNames::BgMusic, true);
}

template class Procedure_MeunT<DidUdivMode>;
template class Procedure_MeunT<TesselMode>;
template class Procedure_MeunT<VozedOvudMode>;
