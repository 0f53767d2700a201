#include "frame/launch/procedure_pre_load.h"

#include <string>

#include "frame/fsm/iprocedure_manager.h"
#include "frame/launch/procedure_meun.h"
#include "services/resources/ab_page_mgr.h"
#include "services/resources/res_mgr.h"
#include "services/screen_kit/ui_loading_ctrl.h"
#include "services/screens/ui_mgr.h"
#include "base/debugger.h"

template <class M>
void Procedure_PreLoadT<M>::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  _loadingUi = dynamic_cast<LoadingScreen*>(M::ScreenManager::Instance()->ShowUIView("UI_Loading", ""));
  M::PageManager::Instance()->init([this] { isOpen = true; });
}

template <class M>
void Procedure_PreLoadT<M>::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                                     float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
  curProcedureOwner = procedureOwner;
  if (!_loadingUi || !_loadingUi->isOver || !isOpen) return;
  rb::Destroy(_loadingUi->gameObject());
  this->template ChangeState<typename LaunchTraits<M>::Menu>(procedureOwner);
  CreateGameRoot<M>();
}

template <class M>
void Procedure_PreLoadT<M>::OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) {
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
  M::ScreenManager::Instance()->RemoveAllViews();
}

template <class M>
void CreateGameRoot() {
  const std::string resource(M::kLevelRootResource);
  const rb::GameObject* original = M::ResourceManager::Instance()->template GetAssetCache<rb::GameObject>(resource);
  if (!original) {
    Debugger::LogError("Procedure_PreLoad: no level root: the built-in resource \"" + resource + "\" is missing");
    return;
  }
  // By its registered name ("GameRootCtrl" + the mode's class suffix): the frame sits
  // below gameplay and does not include it.
  const std::string rootClass = "GameRootCtrl" + std::string(M::kClassSuffix);
  if (!rb::Instantiate(original)->AddComponent(rootClass)) {
    Debugger::LogError("Procedure_PreLoad: no level root: no component is registered as \"" + rootClass + "\"");
  }
}

template class Procedure_PreLoadT<DidUdivMode>;
template void CreateGameRoot<DidUdivMode>();
template void CreateGameRoot<TesselMode>();
