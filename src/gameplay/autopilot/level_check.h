// The level check (--check-levels): plays levels in this process with the autopilot,
// through the real level root, ball controller and physics, as fast as the frames can
// be run. Screens are skipped: the check does what their buttons would (start the run
// as the HUD does, take the win screen's next level, count a lose screen as lost).
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/core/object.h"

#include "services/mode/mode_traits.h"

namespace rb {
class GameObject;
}

struct LevelResult {
  enum class Outcome { Won, Lost, TimedOut, Missing };
  int level = 0;
  Outcome outcome = Outcome::Missing;
  float seconds = 0;  // of game time, from the run's start to the finish
  int falls = 0;
  int hazardWaits = 0;  // times the autopilot waited for a moving hazard
};

// "level 12: won in 23.4 s", "level 12: won in 23.4 s, waited for hazards 3 times",
// "level 12: lost (fell 3 times)", "level 12: timed out".
std::string DescribeLevelResult(const LevelResult& result);

// The check of mode M: its level root (M::LevelRoot), gravity, save record and events.
template <class M>
class LevelCheckOf {
 public:
  using LevelRoot = typename M::LevelRoot;
  struct Options {
    // Game seconds a level may take.
    float timeLimit = 120;
    // Spare balls at the start of each level: the third fall loses it.
    int spareBalls = 2;
    float frameTime = 1.0f / 60.0f;
  };

  // Makes the check's scene (the mode's gravity, the save record, the autopilot on)
  // in the world as it is; the content and data folders must be set.
  explicit LevelCheckOf(Options options);
  ~LevelCheckOf();
  LevelCheckOf(const LevelCheckOf&) = delete;
  LevelCheckOf& operator=(const LevelCheckOf&) = delete;

  // Plays one level from its start. After a win the ball waits at the next level's
  // start, so playing that level next goes on from there, as in the game.
  LevelResult Play(int level);

  LevelRoot* root() const;
  // Runs one frame: the autopilot's input, then the world.
  void Frame();
  // Called at the end of every frame (benchmarks time the frames).
  std::function<void()> afterFrame;

 private:
  void BuildRoot(int level);

  Options options_;
  rb::Ref<rb::GameObject> rootObject_;
  int readyLevel_ = 0;  // the level whose start the ball is at; 0: none
  std::string screen_;  // the last screen the level root asked for
  int falls_ = 0;
  float finishedAt_ = -1;
  bool wasAutopilot_ = false;
};

using LevelCheck = LevelCheckOf<DidUdivMode>;
extern template class LevelCheckOf<DidUdivMode>;
extern template class LevelCheckOf<TesselMode>;
extern template class LevelCheckOf<VozedOvudMode>;

// The modes --check-levels accepts: those whose level root exists.
std::vector<std::string> LevelCheckModeNames();

// --check-levels MODE: every level of the mode, one line each on `out`. Plays in a
// throw-away data folder, so the player's progress is untouched. Returns the exit
// status: 0 when every level is won, 1 otherwise.
int RunLevelCheck(const std::string& mode, std::ostream& out);
