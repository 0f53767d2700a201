// Size-relative numbers in templates: a string "=w-48" or "=(h-20)/2" is evaluated with
// w and h the sprite's size, so one template serves buttons and panels of any size.
#pragma once

#include "recipe_json.h"

namespace spritegen {

// Replaces every "=expr" string in `value` by its number.
Json ResolveSizeExpressions(const Json& value, float w, float h, const std::string& where);

}  // namespace spritegen
