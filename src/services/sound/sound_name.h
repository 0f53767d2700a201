// The clip names of each mode's music and effects, as its sound page holds them.
#pragma once

// Compile-time clip names, one struct per set of modes, so that game code can name a sound by its
// role and leave the clip to the mode. The same member can stand for different clips: uiClick is
// "UI - click 08" here and "tick" in SoundName_Water. The values are lookup names, so changing one
// means the sound page must hold a clip of the new name.
struct SoundName {
  static constexpr const char* BgMusic = "music iron ball ride";
  static constexpr const char* uiClick = "UI - click 08";
  static constexpr const char* gameWin = "Gate_2.1";
  static constexpr const char* respawnBall = "Respawn";
  static constexpr const char* eatCoin = "Pickup Coin Fane";
  static constexpr const char* eatKey = "Pickup Key";
  static constexpr const char* spawnPoint = "SpawnPoint";
  static constexpr const char* ballcollision = "Collision Floor";
  static constexpr const char* slidePath = "Rolling Floor";
  static constexpr const char* slidePipe = "Rolling Pipe";
  static constexpr const char* getSmallAward = "Gift_small";
  static constexpr const char* addCoin = "UI - click 06";
  static constexpr const char* trampoline = "Trampoline";
  static constexpr const char* obstacle = "Collision Objects Lower";
  static constexpr const char* turntable = "zhuanpan";
};

// Tessel plays the same clips under the same names.
struct SoundName_Tessel : SoundName {};

// Not derived from SoundName, so only members declared here exist: gameLose and inwater have no
// counterpart there, and respawnBall is absent here.
struct SoundName_Water {
  static constexpr const char* BgMusic = "Guerrilla Perc Layer Loop";
  static constexpr const char* uiClick = "tick";
  static constexpr const char* gameWin = "OneCrown";
  static constexpr const char* gameLose = "failed";
  static constexpr const char* inwater = "WaterSplash";
  static constexpr const char* dieCollision = "Sound_collide";
  static constexpr const char* eatCoin = "score";
  static constexpr const char* updateBall = "unlock";
  static constexpr const char* slidePath = "Rolling Floor";
  static constexpr const char* slidePipe = "mulangan";
  static constexpr const char* ballcollision = "daqiu";
  static constexpr const char* obstacle = "pengzhuang";
};
