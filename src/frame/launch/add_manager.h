// Managers that a launch component (or the launcher) creates live on child objects of
// its own object, so they are destroyed with its scene.
#pragma once

#include "platform/core/type_name.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

// A new child object of `owner`'s object, named with T's short type name, carrying a
// new T (which registers itself through its holder while it is added).
template <class T>
T* AddManager(rb::Component& owner) {
  rb::GameObject* object = rb::GameObject::Create(rb::ShortTypeName<T>(), &owner.transform());
  return object->AddComponent<T>();
}

// A mode's managers in creation order.
template <class... Managers>
struct ManagerList {
  static void AddTo(rb::Component& owner) { (AddManager<Managers>(owner), ...); }
};
