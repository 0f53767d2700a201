// The resource loader of a mode: built-in resources by path and type, under the mode's
// folder ("VozedOvud/", "Tessel/"). It keeps nothing itself; the runtime shares what
// it loaded. A missing resource gives none.
#pragma once

#include <string>

#include "base/singleton.h"
#include "services/mode/mode_traits.h"
#include "services/resources/asset_type.h"
#include "base/debugger.h"

template <class M, class Self>
class ResMgrOf : public SingletonMono<Self> {
 public:
  template <class T>
  typename AssetType<T>::Handle GetAssetCache(const std::string& name) {
    const std::string path = std::string(M::kResourcePrefix) + name;
    if constexpr (M::kLogsResourcePath) Debugger::Log("path2: " + path);
    return AssetType<T>::FromResources(path);
  }
};

class ResMgr final : public ResMgrOf<DidUdivMode, ResMgr> {
  RB_COMPONENT(ResMgr)
};
class ResMgr_Water final : public ResMgrOf<VozedOvudMode, ResMgr_Water> {
  RB_COMPONENT(ResMgr_Water)
};
class ResMgr_Tessel final : public ResMgrOf<TesselMode, ResMgr_Tessel> {
  RB_COMPONENT(ResMgr_Tessel)
};
