// What the save record and its manager differ in between the three modes.
#pragma once

#include <cstdint>
#include <string_view>

struct DidUdivSave {
  static constexpr std::string_view kSaveKey = "_SaveKey";
  static constexpr bool kHasKey = true;
  static constexpr std::int32_t kDefaultBallNum = 0;
};

struct VozedOvudSave {
  static constexpr std::string_view kSaveKey = "Brookrun";
  static constexpr bool kHasKey = false;
  static constexpr std::int32_t kDefaultBallNum = 5;
};

struct TesselSave {
  static constexpr std::string_view kSaveKey = "Tessel";
  static constexpr bool kHasKey = true;
  static constexpr std::int32_t kDefaultBallNum = 0;
};
