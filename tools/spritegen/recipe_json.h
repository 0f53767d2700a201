// The shared recipe readers, plus the point and box forms the sprite recipes use.
#pragma once

#include "common/json_read.h"
#include "geometry.h"

namespace spritegen {

using content_tools::CheckKeys;
using content_tools::Fail;
using content_tools::Json;
using content_tools::LoadJsonFile;
using content_tools::Need;
using content_tools::Number;
using content_tools::Numbers;
using content_tools::RecipeError;
using content_tools::String;

inline Vec2 Point(const Json& value, const std::string& where) {
  const auto v = Numbers(value, 2, where);
  return {v[0], v[1]};
}

inline Box XYWH(const Json& value, const std::string& where) {
  const auto v = Numbers(value, 4, where);
  return Box::FromXYWH(v[0], v[1], v[2], v[3]);
}

}  // namespace spritegen
