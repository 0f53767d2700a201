// The object pool of a mode: scene objects made from built-in templates, kept
// deactivated by name when released and handed out again before new ones are made.
//
// The pool outlives scenes while its objects belong to one. Policy: an object that has
// been destroyed meanwhile (its scene unloaded, or destroyed by game code) is dropped
// from the pool when met and never handed out; pushing one does nothing. So a pool used
// across scene loads simply refills with objects of the new scene.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "base/singleton.h"
#include "platform/scene/game_object.h"
#include "services/mode/mode_traits.h"

template <class M>
class PoolMgrOf : public BaseManager<PoolMgrOf<M>> {
 public:
  // The oldest idle object of that name, or a new instance of the template `name`
  // (under the mode's pool prefix) named `name`; active either way. Throws ContentError
  // when there is no such template.
  rb::GameObject* GetObj(const std::string& name);
  // Deactivates the object and files it under `name`, whatever its template.
  void PushObj(const std::string& name, rb::GameObject* obj);

  // Idle objects by name, oldest first; a name stays when its list empties.
  std::map<std::string, std::deque<rb::Ref<rb::GameObject>>> poolDic;
};

extern template class PoolMgrOf<DidUdivMode>;
extern template class PoolMgrOf<VozedOvudMode>;
extern template class PoolMgrOf<TesselMode>;

using PoolMgr = PoolMgrOf<DidUdivMode>;
using PoolMgr_Water = PoolMgrOf<VozedOvudMode>;
using PoolMgr_Tessel = PoolMgrOf<TesselMode>;
