#include "platform/web/curl_library.h"

#include "platform/core/log.h"

namespace rb::web::curl {

Loaded Load(const std::string& soname) {
  return LoadTable<Library>(soname, [](SharedLibrary& so, Library& lib) {
#define RB_CURL_LOAD(name) so.Resolve(lib.name, "curl_" #name);
    RB_CURL_FUNCTIONS(RB_CURL_LOAD)
#undef RB_CURL_LOAD
  });
}

const Loaded& Lib() {
  // Never destroyed: requests owned by other statics are cleaned up through it at exit.
  static const Loaded* loaded = [] {
    auto* result = new Loaded(Load(RB_CURL_SONAME));
    if (!result->library) log::Error("web: requests fail: " + result->error);
    return result;
  }();
  return *loaded;
}

}  // namespace rb::web::curl
