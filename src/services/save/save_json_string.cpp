#include "services/save/save_json_string.h"

#include <cstdio>

namespace {

struct Decoded {
  char32_t code;
  size_t length;
};

// The UTF-8 sequence at the start of `text`. A malformed one (bad lead or
// continuation byte, cut short, overlong, a surrogate, beyond U+10FFFF) reads as
// U+FFFD of one byte, so the writer goes on with the next byte.
Decoded Decode(std::string_view text) {
  constexpr Decoded kMalformed{0xFFFD, 1};
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};  // by length
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  const size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  if (length == 0 || text.size() < length) return kMalformed;
  char32_t code = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return kMalformed;
    code = (code << 6) | (next & 0x3F);
  }
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kMalformed;
  return {code, length};
}

void AppendUnit(std::string& out, unsigned unit) {
  char escape[7];
  std::snprintf(escape, sizeof escape, "\\u%04X", unit);
  out += escape;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  for (size_t i = 0; i < utf8.size();) {
    const auto [c, length] = Decode(utf8.substr(i));
    i += length;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c >= 0x20 && c <= 0x7E) {
          out += static_cast<char>(c);
        } else if (c > 0xFFFF) {
          AppendUnit(out, 0xD800 + ((c - 0x10000) >> 10));
          AppendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
          AppendUnit(out, c);
        }
    }
  }
  out += '"';
}
