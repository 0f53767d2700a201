// The prop templates the levels instantiate (content/Resources/Prop).
#pragma once

namespace levelgen {

inline constexpr const char* kCoinTemplate = "Prop/Coin";
inline constexpr const char* kKeyTemplate = "Prop/Key";
inline constexpr const char* kCrateTemplate = "Prop/Obj_Box";
inline constexpr const char* kSpringTemplate = "Prop/Obj_Spring";

}  // namespace levelgen
