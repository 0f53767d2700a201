/*
 * Prepares language and save data on entry, then leaves on the next tick. setLocaData brings the
 * record in line with the config tables; because ChangeState sits in OnUpdate, the preload starts
 * only after that work is done.
 */
#include "frame/launch/procedure_launch.h"

#include "frame/fsm/iprocedure_manager.h"
#include "frame/launch/launch_traits.h"
#include "frame/launch/lock_strings.h"
#include "frame/launch/procedure_pre_load.h"
#include "frame/launch/procedure_pre_load_tessel.h"
#include "platform/app/app.h"
#include "services/common/common.h"
#include "services/common/common_tessel.h"
#include "services/config/config_records.h"
#include "services/localization/language_type.h"
#include "services/localization/localization_mgr.h"
#include "services/save/game_local_mgr.h"
#include "base/debugger.h"
#include "services/common/common_water.h"

template <class M>
void Procedure_LaunchT<M>::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  auto* localization = M::LocalizationManager::Instance();
  localization->setLanguage(LanguageFromDevice(rb::App::DeviceLanguage()));
  localization->LoadCSV();
  setLocaData();
}

template <class M>
void Procedure_LaunchT<M>::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                                    float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
  this->template ChangeState<typename LaunchTraits<M>::PreLoad>(procedureOwner);
}

template <class M>
void Procedure_LaunchT<M>::setLocaData() {
  using Config = typename M::Config;
  const auto ballRows = Config::template GetConfigDatas<typename M::BallRow>().size();
  const auto skyRows = Config::template GetConfigDatas<typename M::SkyRow>().size();
  auto& save = M::SaveManager::Instance();
  // Comes before the missing-string test, so that test and the fill see the record as fitted to
  // the current row counts.
  save.FitToContent({ballRows, skyRows, M::CommonState::Instance().maxLevelNum});
  auto& record = save.saveData();
  // The requires test drops this block for modes whose traits have no such text. The log has to
  // precede the fill, after which neither string is missing.
  if constexpr (requires { LaunchTraits<M>::kLockStringsResetLog; }) {
    if (!record.ballLockArr || !record.skyBoxLockArr) Debugger::Log(LaunchTraits<M>::kLockStringsResetLog);
  }
  // With 3 ball rows and no ball string, the fill makes one True and two False entries and the
  // record is saved; a record with both strings causes no write here.
  if (FillMissingLockStrings(record.ballLockArr, ballRows, record.skyBoxLockArr, skyRows)) save.SaveToLocal();
}

template class Procedure_LaunchT<DidUdivMode>;
template class Procedure_LaunchT<TesselMode>;
template class Procedure_LaunchT<VozedOvudMode>;
