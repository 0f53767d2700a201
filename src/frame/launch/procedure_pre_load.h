// The preload procedure of a mode: shows the loading screen, starts the asset-bundle
// page manager, and once both the loading bar and the pages are ready moves on to the
// menu and creates the level root.
#pragma once

#include "frame/fsm/procedure_base.h"
#include "frame/launch/launch_traits.h"
#include "platform/core/object.h"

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
};

// The level root of mode M: an instance of the built-in game root with the mode's
// level-root component (an error logged when the resource is missing).
template <class M>
void CreateGameRoot();

class Procedure_PreLoad final : public Procedure_PreLoadT<DidUdivMode> {};

extern template class Procedure_PreLoadT<DidUdivMode>;
