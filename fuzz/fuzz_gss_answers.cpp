// The answers of the tools' requests to the config and report server, and how their
// bodies go into the log: any body reads or is refused, and its log excerpt is whole
// UTF-8 of at most 2 KB and the length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/log_excerpt.h"
#include "sdk/tool/gss_answers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  (void)GssLoginUid(body);
  if (auto config = GssConfigAnswer(body); config && !config->is_object()) std::abort();
  const std::string excerpt = rb::log::Excerpt(body);
  if (excerpt.size() > rb::log::kExcerptBytes + 32) std::abort();
  if (size <= rb::log::kExcerptBytes && excerpt != body) std::abort();
  return 0;
}
