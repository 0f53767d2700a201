// Outside text in the log (a server's answer, a bridge's message) is kept to its first
// 2 KB: a peer that answers megabytes must not fill the disk through our log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rb::log {

inline constexpr std::size_t kExcerptBytes = 2048;

// The text itself when it fits; else its first kExcerptBytes (cut back to a whole
// UTF-8 character) and "... (N bytes)".
std::string Excerpt(std::string_view text);

}  // namespace rb::log
