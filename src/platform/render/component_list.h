// The live components of one type, for the renderer's per-frame walks. Components add
// themselves when they are created in a loaded scene (template storage never is);
// destroyed ones drop out by themselves.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/object.h"

namespace rb::render {

template <class T>
class ComponentList {
 public:
  static void Add(T* component) { Entries().emplace_back(component); }
  // The alive, active and enabled ones, in creation order.
  static std::vector<T*> Active() {
    auto& entries = Entries();
    std::erase_if(entries, [](const Ref<T>& r) { return !r; });
    std::vector<T*> out;
    out.reserve(entries.size());
    for (auto& r : entries) {
      if (r->isActiveAndEnabled()) out.push_back(r.get());
    }
    return out;
  }

 private:
  static std::vector<Ref<T>>& Entries() {
    static std::vector<Ref<T>> entries;
    return entries;
  }
};

}  // namespace rb::render
