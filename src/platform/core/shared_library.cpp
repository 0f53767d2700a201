#include "platform/core/shared_library.h"

#include <dlfcn.h>

namespace rb {

SharedLibrary::SharedLibrary(const std::string& soname) : soname_(soname) {
  // RTLD_LOCAL: the library's symbols do not become candidates for other libraries.
  handle_ = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
  // dlerror may name a dependency of the library rather than the library itself.
  if (!handle_) error_ = soname + " cannot be loaded (" + dlerror() + ")";
}

void* SharedLibrary::Find(const char* symbol) {
  if (!handle_) return nullptr;
  void* address = dlsym(handle_, symbol);
  if (!address && error_.empty()) error_ = soname_ + " has no " + symbol;
  return address;
}

}  // namespace rb
