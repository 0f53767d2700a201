/*
 * Waits for two independent signals, the loading screen's isOver and the page manager's callback,
 * by polling them each tick. Complete then changes to the menu and builds the level root. The
 * VozedOvud class replaces entry and completion but keeps the shared polling and OnLeave.
 */
#include "frame/launch/procedure_pre_load.h"

#include <exception>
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
  ShowLoadingScreen();
  StartPages();
}

template <class M>
void Procedure_PreLoadT<M>::ShowLoadingScreen() {
  _loadingUi = dynamic_cast<LoadingScreen*>(M::ScreenManager::Instance()->ShowUIView("UI_Loading", ""));
}

template <class M>
void Procedure_PreLoadT<M>::StartPages() {
  // The callback only raises a flag, so the state change happens in OnUpdate and not inside the
  // page manager's call. It captures this, so the procedure has to outlive the pending init.
  M::PageManager::Instance()->init([this] { isOpen = true; });
}

template <class M>
void Procedure_PreLoadT<M>::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                                     float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
  curProcedureOwner = procedureOwner;
  // The null test comes first because isOver is read through _loadingUi. With pages ready at tick
  // 40 and the bar at tick 90, completion comes at tick 90.
  if (!_loadingUi || !_loadingUi->isOver || !isOpen) return;
  Complete(procedureOwner);
}

template <class M>
void Procedure_PreLoadT<M>::Complete(IFsm<IProcedureManager>* procedureOwner) {
  rb::Destroy(_loadingUi->gameObject());
  this->template ChangeState<typename LaunchTraits<M>::Menu>(procedureOwner);
  CreateGameRoot<M>();
}

template <class M>
void Procedure_PreLoadT<M>::OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) {
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
  // Has to run before the menu's OnEnter shows UI_Main, or the main screen would be removed too.
  M::ScreenManager::Instance()->RemoveAllViews();
}

template <class M>
rb::Component* CreateGameRoot() {
  const std::string resource(M::kLevelRootResource);
  const rb::GameObject* original = M::ResourceManager::Instance()->template GetAssetCache<rb::GameObject>(resource);
  if (!original) {
    Debugger::LogError("Procedure_PreLoad: no level root: the built-in resource \"" + resource + "\" is missing");
    return nullptr;
  }
  // By its registered name ("GameRootCtrl" + the mode's class suffix): the frame sits
  // below gameplay and does not include it.
  const std::string rootClass = "GameRootCtrl" + std::string(M::kClassSuffix);
  // The name is resolved at run time, so an unregistered class gives null here, not a build error.
  rb::Component* root = rb::Instantiate(original)->AddComponent(rootClass);
  if (!root) Debugger::LogError("Procedure_PreLoad: no level root: no component is registered as \"" + rootClass + "\"");
  return root;
}

void Procedure_PreLoad_Water::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  // Calls ProcedureBase directly, since the shared OnEnter would start the pages even without a
  // loading screen.
  ProcedureBase::OnEnter(procedureOwner);
  Debugger::Log("*******启动预加载************");
  // A loading screen that cannot be shown is a missing one: the preload stays.
  try {
    ShowLoadingScreen();
  } catch (const std::exception& e) {
    Debugger::LogError(e.what());
  }
  // On a first entry this covers both failures: ShowUIView threw before the assignment, or the
  // view was of another class.
  if (!_loadingUi) {
    Debugger::Log("_loadingUi == null");
    return;
  }
  StartPages();
}

void Procedure_PreLoad_Water::Complete(IFsm<IProcedureManager>* procedureOwner) {
  UIMgr_Water::Instance()->RemoveAllViews();
  ChangeState<Procedure_Meun_Water>(procedureOwner);
  _rootCtrl = CreateGameRoot<VozedOvudMode>();
}

// Tessel gets only CreateGameRoot from these instantiations; the other two modes get the procedure
// template as well.
template class Procedure_PreLoadT<DidUdivMode>;
template class Procedure_PreLoadT<VozedOvudMode>;
template rb::Component* CreateGameRoot<DidUdivMode>();
template rb::Component* CreateGameRoot<VozedOvudMode>();
template rb::Component* CreateGameRoot<TesselMode>();
