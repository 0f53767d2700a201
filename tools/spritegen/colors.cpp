/*
 * Resolves colour text to Rgba through a chain of named scopes, where an inner scope's name hides
 * the same name in its parents. Define stores the text as written, and Resolve follows aliases
 * down to a hex value, so a mistake in a definition shows up only when the colour is used.
 */
#include "colors.h"

namespace spritegen {
namespace {

bool ParseHex(const std::string& hex, Rgba& out) {
  if (hex.size() != 7 && hex.size() != 9) return false;
  unsigned long v = 0;
  try {
    size_t used = 0;
    v = std::stoul(hex.substr(1), &used, 16);
    if (used != hex.size() - 1) return false;
  } catch (const std::exception&) {
    return false;
  }
  // Six digits get an opaque alpha, so #336699 is read as 0x336699FF.
  if (hex.size() == 7) v = (v << 8) | 0xFF;
  out = {static_cast<float>((v >> 24) & 0xFF) / 255.0f, static_cast<float>((v >> 16) & 0xFF) / 255.0f,
         static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f};
  return true;
}

}  // namespace

void ColorScope::Define(const Json& names, const std::string& where) {
  if (!names.is_object()) Fail(where, "colours must be an object of name: colour");
  for (const auto& [name, value] : names.items()) names_[name] = String(value, where + "." + name);
}

const std::string* ColorScope::Find(const std::string& name) const {
  for (const ColorScope* s = this; s; s = s->parent_) {
    auto it = s->names_.find(name);
    if (it != s->names_.end()) return &it->second;
  }
  return nullptr;
}

Rgba ColorScope::Resolve(const std::string& color, const std::string& where) const {
  std::string name = color;
  float alpha = 1;
  if (auto at = color.find('@'); at != std::string::npos) {
    name = color.substr(0, at);
    try {
      alpha = std::stof(color.substr(at + 1));
    } catch (const std::exception&) {
      Fail(where, "bad alpha in colour \"" + color + "\"");
    }
  }
  // Names may alias other names; a short chain is plenty and stops cycles.
  for (int depth = 0; depth < 8; ++depth) {
    Rgba out;
    if (!name.empty() && name[0] == '#') {
      if (!ParseHex(name, out)) Fail(where, "bad colour \"" + name + "\" (use #rrggbb or #rrggbbaa)");
      out.a *= alpha;
      return out;
    }
    const std::string* next = Find(name);
    if (!next) Fail(where, "unknown colour \"" + name + "\"");
    if (auto at = next->find('@'); at != std::string::npos) {
      alpha *= std::stof(next->substr(at + 1));
      name = next->substr(0, at);
    } else {
      name = *next;
    }
  }
  Fail(where, "colour \"" + color + "\" aliases itself");
}

}  // namespace spritegen
