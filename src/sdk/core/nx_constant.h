// Names and values the SDK shares with the Android bridge, the store, the server and
// the game's screens.
#pragma once

#include <cstdint>

struct NxConstant {
  // The publisher's Java class behind the Android bridge.
  static constexpr const char* JniClassName = "aa.b.c.a";
  // Store key of the user id the config server gave.
  static constexpr const char* ST_KEY_UID = "st_key_uid";
};

// Status texts of level reports.
struct LevelStatus {
  static constexpr const char* GameStart = "start";
  static constexpr const char* GameWin = "complete";
  static constexpr const char* GameFail = "fail";
  static constexpr const char* GameSkip = "skip";
};

// Advert positions. Plain integers: callers also pass positions outside this set.
struct NxAdLocation {
  static constexpr int None = 0;
  static constexpr int Home = 1;
  static constexpr int Level = 2;
  static constexpr int Skin = 3;
  static constexpr int Game = 4;
  static constexpr int Pause = 5;
  static constexpr int Over = 6;

  enum class Enum : std::int32_t { None = 0, Home = 1, Level = 2, Skin = 3, Game = 4, Pause = 5, Over = 6 };
};

enum class VibrateType : std::int32_t { Short = 1, Long = 2 };
