// Named colours: "#rrggbb", "#rrggbbaa", a palette name, or either with "@alpha"
// ("ink@0.4"). Scopes nest (mode palette, sprite, symbol use), the innermost wins.
#pragma once

#include <map>
#include <string>

#include "canvas.h"
#include "recipe_json.h"

namespace spritegen {

class ColorScope {
 public:
  explicit ColorScope(const ColorScope* parent = nullptr) : parent_(parent) {}
  // Adds the entries of a {"name": "colour"} object.
  void Define(const Json& names, const std::string& where);
  Rgba Resolve(const std::string& color, const std::string& where) const;

 private:
  const std::string* Find(const std::string& name) const;

  const ColorScope* parent_;
  std::map<std::string, std::string> names_;
};

}  // namespace spritegen
