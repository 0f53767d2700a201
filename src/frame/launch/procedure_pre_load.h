// The preload procedure of a mode: shows the loading screen, starts the asset-bundle
// page manager, and once both the loading bar and the pages are ready moves on to the
// menu and creates the level root.
#pragma once

#include "frame/fsm/procedure_base.h"
#include "frame/launch/launch_traits.h"
#include "platform/core/object.h"

namespace rb {
class Component;
}

template <class M>
class Procedure_PreLoadT : public ProcedureBase {
 public:
  using LoadingScreen = typename LaunchTraits<M>::LoadingScreen;

  // The loading screen shown on entry; none when "UI_Loading" is not the mode's
  // loading screen, which keeps the game here.
  rb::Ref<LoadingScreen> _loadingUi;
  // The page manager reported that it is ready.
  bool isOpen = false;
  // The machine, remembered on every tick.
  IFsm<IProcedureManager>* curProcedureOwner = nullptr;

  void OnEnter(IFsm<IProcedureManager>* procedureOwner) override;
  void OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) override;

 protected:
  void ShowLoadingScreen();
  void StartPages();
  // Bar and pages are ready: the loading screen goes, the menu starts, the level root
  // is made.
  virtual void Complete(IFsm<IProcedureManager>* procedureOwner);
};

// The level root of mode M: an instance of the mode's built-in game root with its
// level-root component; nullptr (an error logged) when either is missing.
template <class M>
rb::Component* CreateGameRoot();

class Procedure_PreLoad final : public Procedure_PreLoadT<DidUdivMode> {};

// VozedOvud's preload logs its start and stops for good when its loading screen is
// missing (the page manager is never started); on completion every screen is removed
// (the loading screen with them) and the level root is kept.
class Procedure_PreLoad_Water final : public Procedure_PreLoadT<VozedOvudMode> {
 public:
  rb::Ref<rb::Component> _rootCtrl;

  void OnEnter(IFsm<IProcedureManager>* procedureOwner) override;

 protected:
  void Complete(IFsm<IProcedureManager>* procedureOwner) override;
};

extern template class Procedure_PreLoadT<DidUdivMode>;
extern template class Procedure_PreLoadT<VozedOvudMode>;
