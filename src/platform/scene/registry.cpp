/*
 * Keeps a table from class names to factories, from which components are created by name.
 */
#include "platform/scene/registry.h"

#include <map>

namespace rb {
namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
  // Built on first use, so static initialisers in other files can register in any order.
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
  return factories;
}
}  // namespace

void ComponentRegistry::Register(std::string_view name, Factory factory) {
  // A repeated name replaces the earlier factory.
  Factories()[std::string(name)] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  auto it = Factories().find(name);
  return it == Factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view name) { return Factories().count(name) > 0; }

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> out;
  for (auto& [name, f] : Factories()) out.push_back(name);
  return out;
}

}  // namespace rb
