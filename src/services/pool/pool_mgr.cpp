/*
 * Hands out idle objects by name and instantiates a template once the name has none left. GetObj
 * and PushObj share the Usable test, so objects marked for destruction are filtered both on the
 * way in and on the way out.
 */
#include "services/pool/pool_mgr.h"

#include "platform/content/content_error.h"
#include "platform/scene/scene_file.h"

namespace {

bool Usable(const rb::Ref<rb::GameObject>& obj) { return obj && !obj->isDestroyMarked(); }

}  // namespace

template <class M>
rb::GameObject* PoolMgrOf<M>::GetObj(const std::string& name) {
  rb::GameObject* obj = nullptr;
  if (auto it = poolDic.find(name); it != poolDic.end()) {
    auto& idle = it->second;
    while (!idle.empty() && !obj) {
      if (Usable(idle.front())) obj = idle.front().get();
      // Pops usable and destroyed entries alike: with one destroyed object ahead of two live ones,
      // two are popped, the second is returned and one stays idle.
      idle.pop_front();
    }
  }
  if (!obj) {
    const std::string path = std::string(M::kPoolPrefix) + name;
    const rb::GameObject* original = rb::LoadTemplate(path);
    if (!original) throw rb::ContentError("pool: no template '" + path + "' for '" + name + "'");
    obj = rb::Instantiate(original);
    obj->setName(name);
  }
  obj->SetActive(true);
  return obj;
}

template <class M>
void PoolMgrOf<M>::PushObj(const std::string& name, rb::GameObject* obj) {
  if (!Usable(obj)) return;
  obj->SetActive(false);
  poolDic[name].push_back(obj);
}

template class PoolMgrOf<DidUdivMode>;
template class PoolMgrOf<VozedOvudMode>;
template class PoolMgrOf<TesselMode>;
