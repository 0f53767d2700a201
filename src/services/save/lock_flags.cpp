/*
 * Turns an ownership string into one bool per entry and back: the reader cuts the text at commas
 * and judges each piece, and the writer joins the flags in the spelling the reader accepts.
 */
#include "services/save/lock_flags.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/core/log.h"
#include "base/debugger.h"

namespace {

// Takes unsigned chars because std::tolower is undefined for negative values; texts of different
// lengths never match.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool ReadFlag(std::string_view piece) {
  if (EqualsIgnoringCase(piece, "true")) return true;
  if (!EqualsIgnoringCase(piece, "false")) {
    Debugger::LogWarning(
        rb::log::Cat("lock string entry \"", piece, "\" is neither True nor False; read as False"));
  }
  return false;
}

}  // namespace

std::vector<bool> ReadLockFlags(const std::optional<std::string>& lockArr, std::size_t tableRows) {
  std::vector<bool> flags;
  if (lockArr && !lockArr->empty()) {
    std::string_view rest = *lockArr;
    for (size_t comma; (comma = rest.find(',')) != std::string_view::npos; rest.remove_prefix(comma + 1)) {
      flags.push_back(ReadFlag(rest.substr(0, comma)));
    }
    // The last piece has no comma after it, so "True," yields a second, empty piece that reads as
    // False with a warning.
    flags.push_back(ReadFlag(rest));
  }
  if (flags.size() < tableRows) flags.resize(tableRows, false);
  return flags;
}

std::string WriteLockFlags(const std::vector<bool>& flags) {
  std::string out;
  for (bool owned : flags) {
    if (!out.empty()) out += ',';
    out += owned ? "True" : "False";
  }
  return out;
}
