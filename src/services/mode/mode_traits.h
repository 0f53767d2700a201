// The three game modes share every manager, screen controller and track object; what
// differs is collected here, one traits type per mode. Code written once takes a mode
// traits type as template argument (`UIMgrT<VozedOvudMode>`), and each class name of
// the game gets its own type on top (`class UIMgr_Water : public UIMgrT<VozedOvudMode>`).
// Behaviour that really differs lives in small named steps, chosen with `if constexpr
// (M::kMode == GameMode::Tessel)` or a member of the traits.
#pragma once

#include <string_view>

#include "services/config/config_modes.h"

enum class GameMode { DidUdiv, VozedOvud, Tessel };

struct DidUdivMode {
  static constexpr GameMode kMode = GameMode::DidUdiv;
  static constexpr std::string_view kName = "DidUdiv";
  // Suffix of the mode's class names ("GameRootCtrl" + suffix).
  static constexpr std::string_view kClassSuffix = "";
  // Suffix of screen controller classes ("UI_Main" + suffix).
  static constexpr std::string_view kCtrlSuffix = "_Ctrl";
  // What the mode's resource loader puts in front of every path.
  static constexpr std::string_view kResourcePrefix = "";
  static constexpr std::string_view kScreenFolder = "UGUI/UI_Prefabs/";
  static constexpr std::string_view kImageFolder = "UGUI/UI_Images/";
  static constexpr std::string_view kSaveKey = "_SaveKey";
  static constexpr std::string_view kScene = "sceneMain_Sky";
  using Tables = DidUdivTables;
};

struct VozedOvudMode {
  static constexpr GameMode kMode = GameMode::VozedOvud;
  static constexpr std::string_view kName = "VozedOvud";
  static constexpr std::string_view kClassSuffix = "_Water";
  static constexpr std::string_view kCtrlSuffix = "_Ctrl_Water";
  static constexpr std::string_view kResourcePrefix = "VozedOvud/";
  static constexpr std::string_view kScreenFolder = "UGUI/UI_Prefabs/";
  static constexpr std::string_view kImageFolder = "UGUI/UI_Images/";
  static constexpr std::string_view kSaveKey = "Brookrun";
  static constexpr std::string_view kScene = "sceneMain_Water";
  using Tables = VozedOvudTables;
};

struct TesselMode {
  static constexpr GameMode kMode = GameMode::Tessel;
  static constexpr std::string_view kName = "Tessel";
  static constexpr std::string_view kClassSuffix = "_Tessel";
  static constexpr std::string_view kCtrlSuffix = "_Ctrl_Tessel";
  static constexpr std::string_view kResourcePrefix = "Tessel/";
  static constexpr std::string_view kScreenFolder = "UGUI_Tessel/UI_Prefabs_Tessel/";
  static constexpr std::string_view kImageFolder = "UGUI_Tessel/UI_Images_Tessel/";
  static constexpr std::string_view kSaveKey = "Tessel";
  static constexpr std::string_view kScene = "sceneMain_Tessel";
  using Tables = TesselTables;
};
