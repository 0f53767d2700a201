// Where each game mode keeps its config tables among the built-in resources: the mode's
// resource prefix (the one its resource manager puts in front) and its table folder.
#pragma once

#include <string_view>

struct DidUdivTables {
  static constexpr std::string_view kResourcePrefix = "";
  static constexpr std::string_view kTableFolder = "Excels/";
};

struct VozedOvudTables {
  static constexpr std::string_view kResourcePrefix = "VozedOvud/";
  static constexpr std::string_view kTableFolder = "Excels/";
};

struct TesselTables {
  static constexpr std::string_view kResourcePrefix = "Tessel/";
  static constexpr std::string_view kTableFolder = "Excels_Tessel/";
};
