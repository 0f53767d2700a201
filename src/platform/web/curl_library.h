// libcurl, loaded with the first web request: a run that sends none never maps it nor
// the thirty-odd libraries it pulls in (HTTP/2, IDN, SSH, LDAP, GSSAPI, TLS), which
// would cost every start-up several milliseconds. Web module internals.
#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/core/shared_library.h"

namespace rb::web::curl {

#define RB_CURL_FUNCTIONS(X) \
  X(global_init)             \
  X(multi_init)              \
  X(multi_add_handle)        \
  X(multi_remove_handle)     \
  X(multi_perform)           \
  X(multi_info_read)         \
  X(multi_strerror)          \
  X(easy_init)               \
  X(easy_setopt)             \
  X(easy_getinfo)            \
  X(easy_cleanup)            \
  X(easy_escape)             \
  X(easy_strerror)           \
  X(free)

// The functions the module uses, named after libcurl's without the "curl_" prefix.
struct Library {
#define RB_CURL_FIELD(name) decltype(&curl_##name) name = nullptr;
  RB_CURL_FUNCTIONS(RB_CURL_FIELD)
#undef RB_CURL_FIELD
};

using Loaded = LoadedTable<Library>;

// The library by its ABI name, loaded afresh.
Loaded Load(const std::string& soname);
// The process's libcurl, loaded at the first call (a failure is logged once).
const Loaded& Lib();

}  // namespace rb::web::curl
