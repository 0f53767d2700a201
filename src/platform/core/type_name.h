// Readable class names for logs, registries and object names.
#pragma once

#include <string>
#include <typeinfo>

namespace rb {

// Demangled name with namespaces: "rb::Transform".
std::string FullTypeName(const std::type_info& type);
// Without namespaces and template arguments' namespaces stripped: "Transform".
std::string ShortTypeName(const std::type_info& type);

template <class T> std::string FullTypeName() { return FullTypeName(typeid(T)); }
template <class T> std::string ShortTypeName() { return ShortTypeName(typeid(T)); }

}  // namespace rb
