// Component classes by name, so that data files and the screen manager can create
// them from text ("UI_Main_Ctrl_Water").
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  static void Register(std::string_view name, Factory factory);
  // Nullptr for an unknown name.
  static std::unique_ptr<Component> Create(std::string_view name);
  static bool Has(std::string_view name);
  static std::vector<std::string> Names();
};

template <class T>
struct ComponentRegistrar {
  explicit ComponentRegistrar(std::string_view name) {
    ComponentRegistry::Register(name, [] { return std::make_unique<T>(); });
  }
};

}  // namespace rb

#define RB_REGISTER_COMPONENT(Class) \
  static const ::rb::ComponentRegistrar<Class> rb_registrar_##Class(#Class)
