// Tessel's preload procedure: the loading screen's bar follows the pages actually
// fetched. The page manager first reports how many pages the manifest lists
// (MaxProload), then fetches them one after another, counting each (CurrLoadNum). The
// bar grows by half the frame time each tick but never past the fetched fraction (on
// time alone while no count has come); when it is full the screens go, the menu
// starts and the level root is made.
#pragma once

#include "frame/fsm/procedure_base.h"
#include "platform/core/object.h"

class UI_Loading_Ctrl_Tessel;

class Procedure_PreLoad_Tessel final : public ProcedureBase {
 public:
  rb::Ref<UI_Loading_Ctrl_Tessel> _loadingUi;
  // Pages the manifest lists; 0 until the page manager reports.
  float MaxProload = 0;
  float CurrLoadNum = 0;
  // The bar, 0 to 1.
  float loadSchedule = 0;
  IFsm<IProcedureManager>* curProcedureOwner = nullptr;

  void OnEnter(IFsm<IProcedureManager>* procedureOwner) override;
  void OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) override;

  // One tick of the bar: `dt` of frame time, bounded by the fetched fraction.
  static float NextSchedule(float loadSchedule, float dt, float currLoadNum, float maxProload);
};
