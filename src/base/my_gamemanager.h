// The app-wide switches: set at process start (defaults below, or the command line's
// --set and --product), written afterwards only by the launcher.
#pragma once

#include <cstdint>
#include <string>

enum class CurGame : std::int32_t { MarshDasher = 0, Fennling = 1 };
enum class CurGameMode : std::int32_t { VozedOvud = 0, DidUdiv = 1, Tessel = 2 };
enum class MyLanguage : std::int32_t { Chinese = 0, English = 1 };
enum class TestRunPlatform : std::int32_t { Android = 0, WeChatSmallGame = 1, NUll = 2 };

class MyGamemanager {
 public:
  MyGamemanager() = delete;

  // The product this build is: decides the launcher scene and the launcher's rules.
  static inline CurGame curGame = CurGame::MarshDasher;
  // Adverts and the SDK are used.
  static inline bool isOpenAd = true;
  static inline bool isDirectOpenAdShowLog = false;
  // The asset-bundle main page is "StandaloneWindows64" instead of "Android".
  static inline bool isTest_Platform_PC = false;
  // Weaker gravity per mode.
  static inline bool isTest_PcPlayMode = false;
  // Deletes every stored key at launcher start and at Tessel launch.
  static inline bool isTest_ClearGameData = false;
  static inline bool isShowFastLevelBtn = false;
  static inline bool isShowSelectLevelBtn = false;
  static inline MyLanguage language = MyLanguage::Chinese;
  // In debug runs: which platform's adverts the launcher shows.
  static inline TestRunPlatform testRunPlatform = TestRunPlatform::Android;
  // The mode last picked in the launcher.
  static inline CurGameMode curGameMode = CurGameMode::DidUdiv;
  // The SDK has been started in this process.
  static inline bool isHasInitAD = false;

  // Sets the member called `name` from text (the command line's --set NAME=VALUE;
  // --product sets "curGame"). A bool takes true or false in any letter case, or 1 or
  // 0; an enumeration takes a member name or the number of a member. Returns false,
  // changing nothing, for an unknown member or a value that does not parse.
  static bool SetSwitch(const std::string& name, const std::string& value);
  // Whether `name` is one of the members above.
  static bool HasSwitch(const std::string& name);
};
