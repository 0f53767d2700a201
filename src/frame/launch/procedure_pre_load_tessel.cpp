/*
 * Runs the loading screen as one state of the procedure machine. OnEnter opens the loading view
 * and starts a chain of callbacks on the page manager; these write the page count and the pages
 * loaded into fields, which OnUpdate reads on every tick to move the bar. The callbacks and the
 * ticks meet in those fields alone, so the bar needs no signal of its own for the end of loading.
 */
#include "frame/launch/procedure_pre_load_tessel.h"

#include <string>

#include "frame/fsm/iprocedure_manager.h"
#include "frame/launch/launch_traits.h"
#include "frame/launch/procedure_meun.h"
#include "frame/launch/procedure_pre_load.h"
#include "platform/core/time.h"
#include "services/resources/ab_page_mgr.h"
#include "services/screens/ui_mgr.h"
#include "base/debugger.h"
#include "services/screen_kit/ui_loading_ctrl.h"

void Procedure_PreLoad_Tessel::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  Debugger::Log("*******启动预加载************");
  // The cast gives null when the view is of another type; OnUpdate then runs without a bar to
  // draw.
  _loadingUi = dynamic_cast<UI_Loading_Ctrl_Tessel*>(UIMgr_Tessel::Instance()->ShowUIView("UI_Loading", ""));
  ABPageMgr_Tessel::Instance()->judgePlatform([this](int pages) {
    MaxProload = static_cast<float>(pages);
    // With no pages nothing is fetched, and NextSchedule lets the bar fill on time alone.
    if (pages <= 0) return;
    ABPageMgr_Tessel::Instance()->init([this] {
      CurrLoadNum += 1;
      Debugger::Log("当前加载AB数量：" + std::to_string(static_cast<int>(CurrLoadNum)));
    });
  });
}

float Procedure_PreLoad_Tessel::NextSchedule(float loadSchedule, float dt, float currLoadNum, float maxProload) {
  // With 3 of 10 pages in, a bar at 0.295 and a dt of 0.02 would reach 0.305, so it is held at
  // 0.3.
  loadSchedule += dt * 0.5f;
  // 0 / 0 bounds nothing: without a count the bar fills on time alone.
  if (maxProload > 0 && loadSchedule > currLoadNum / maxProload) loadSchedule = currLoadNum / maxProload;
  return loadSchedule;
}

void Procedure_PreLoad_Tessel::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                                        float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
  curProcedureOwner = procedureOwner;
  loadSchedule = NextSchedule(loadSchedule, rb::Time::deltaTime(), CurrLoadNum, MaxProload);
  if (_loadingUi) _loadingUi->updateSlider(loadSchedule);
  if (loadSchedule < 1) return;
  UIMgr_Tessel::Instance()->DestroyAllView();
  ChangeState<Procedure_Meun_Tessel>(procedureOwner);
  CreateGameRoot<TesselMode>();
}

void Procedure_PreLoad_Tessel::OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) {
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
  UIMgr_Tessel::Instance()->HideAllViews();
}
