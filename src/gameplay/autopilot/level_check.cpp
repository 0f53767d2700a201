/*
 * Plays a mode's levels through its real level root with the autopilot steering, and turns each
 * run into a LevelResult. RunLevelCheck makes a temporary data folder, then one LevelCheckOf plays
 * level 1 to the last; Play builds or reuses the level root, starts the run and calls Frame until
 * a screen is asked for or the time is up. Callbacks report the run through members: the screen
 * override fills screen_, the event listeners falls_ and finishedAt_. Autopilot, events, saves and
 * world are shared by the process, so the destructor takes the callbacks back and restores the
 * autopilot.
 */
#include "gameplay/autopilot/level_check.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "base/my_gamemanager.h"
#include "gameplay/autopilot/autopilot.h"
#include "gameplay/level_root/game_root_ctrl.h"
#include "gameplay/level_root/game_root_ctrl_water.h"
#include "gameplay/level_root/mode_services.h"
#include "platform/app/modules.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/world.h"
#include "services/common/common.h"
#include "services/common/common_tessel.h"
#include "services/common/common_water.h"
#include "services/event/event_mgr.h"
#include "services/event/event_names.h"
#include "services/save/game_local_mgr.h"

namespace {

// The modes whose level root exists, in the order --help lists them.
template <class... Modes>
struct ModeList {};
using LevelCheckModes = ModeList<DidUdivMode, TesselMode, VozedOvudMode>;

// The launcher's gravity for the mode (weaker in the PC test mode).
template <class M>
rb::Vec3 ModeGravity() {
  return rb::Vec3(0, MyGamemanager::isTest_PcPlayMode ? M::kPcTestGravityY : M::kGravityY, 0);
}

const rb::Vec2 kScreen(540, 960);


}  // namespace

// Falls and waits are left out when zero: 23.44 s with 2 waits and 1 fall on level 12 gives "level
// 12: won in 23.4 s, waited for hazards 2 times (fell 1 time)".
std::string DescribeLevelResult(const LevelResult& r) {
  const std::string head = "level " + std::to_string(r.level) + ": ";
  const std::string falls = std::to_string(r.falls) + (r.falls == 1 ? " time" : " times");
  switch (r.outcome) {
    case LevelResult::Outcome::Won: {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%.1f", r.seconds);
      const std::string waits = std::to_string(r.hazardWaits) + (r.hazardWaits == 1 ? " time" : " times");
      return head + "won in " + seconds + " s" + (r.hazardWaits > 0 ? ", waited for hazards " + waits : "") +
             (r.falls > 0 ? " (fell " + falls + ")" : "");
    }
    case LevelResult::Outcome::Lost: return head + "lost (fell " + falls + ")";
    case LevelResult::Outcome::TimedOut: return head + "timed out";
    case LevelResult::Outcome::Missing: return head + "not found";
  }
  // Every enumerator has returned by now; this serves a value outside the enum.
  return head;
}

template <class M>
LevelCheckOf<M>::LevelCheckOf(Options options) : options_(options) {
  using Services = ModeServices<M>;
  using E = typename M::EventNames;
  rb::app::InstallModules();
  rb::World::Get().CreateScene("LevelCheck");
  rb::Physics::setGravity(ModeGravity<M>());
  rb::Input::setMultiTouchEnabled(false);
  rb::Input::SetScreenSize(kScreen);
  rb::Time::setTargetFrameRate(60);
  M::SaveManager::Instance().GetFromLocal();
  // Nothing is opened: the name is only recorded, and the loop in Play ends on it. The override
  // belongs to the mode, so two checks of one mode cannot run side by side.
  Services::screenOverride = [this](const std::string& name) { screen_ = name; };
  EventMgr* events = EventMgr::Instance();
  // The owner and the name "falls" identify the listener; the destructor removes it with the same
  // pair and an empty function.
  events->AddListener(E::ballDie, event_handler(this, "falls", [this](auto&, auto&) { ++falls_; }));
  events->AddListener(E::gameWin,
                      event_handler(this, "finish", [this](auto&, auto&) { finishedAt_ = rb::Time::time(); }));
  wasAutopilot_ = Autopilot::Get().enabled();
  Autopilot::Get().setEnabled(true);
}

template <class M>
LevelCheckOf<M>::~LevelCheckOf() {
  using E = typename M::EventNames;
  Autopilot::Get().setEnabled(wasAutopilot_);
  ModeServices<M>::screenOverride = nullptr;
  if (EventMgr::HasInstance()) {
    EventMgr::Instance()->RemoveListener(E::ballDie, event_handler(this, "falls", {}));
    EventMgr::Instance()->RemoveListener(E::gameWin, event_handler(this, "finish", {}));
  }
}

template <class M>
typename LevelCheckOf<M>::LevelRoot* LevelCheckOf<M>::root() const {
  // Looked up on each call, so a root that BuildRoot has replaced is not reached through an old
  // pointer.
  return rootObject_ ? rootObject_->template GetComponent<LevelRoot>() : nullptr;
}

template <class M>
void LevelCheckOf<M>::Frame() {
  rb::InputFrame input;
  Autopilot::Get().Steer(input);
  rb::Input::SetScreenSize(kScreen);
  // A fixed step, whatever the real time taken: at 1/60 s the default limit of 120 game seconds is
  // about 7200 frames.
  rb::Input::SetFrameTime(options_.frameTime);
  rb::Input::Publish(input);
  rb::World::Get().RunFrame(options_.frameTime);
  if (afterFrame) afterFrame();
}

template <class M>
void LevelCheckOf<M>::BuildRoot(int level) {
  if (rootObject_) rb::Destroy(rootObject_.get());
  auto& save = M::SaveManager::Instance().saveData();
  // No call here hands the level to the root; it goes through the save record, which must
  // therefore be written before the root is made and started.
  save.OutLevel = level;
  save.CurLevel = level;
  // The ball controller does nothing in its updates while this is false, so the frame below sets
  // the level up without starting the run.
  M::CommonState::Instance().isGame = false;
  // As the preload procedure makes it.
  rootObject_ = ModeServices<M>::InstantiateCached(std::string(M::kLevelRootResource));
  if (rootObject_) rootObject_->template AddComponent<LevelRoot>();
  Frame();  // its start: the chain and the ball
  readyLevel_ = level;
}

template <class M>
LevelResult LevelCheckOf<M>::Play(int level) {
  LevelResult result;
  result.level = level;
  // After a win on level 3 readyLevel_ is 4, so Play(4) keeps the root that is there. Playing 3
  // again, or any level after a loss, builds a new one.
  if (readyLevel_ != level || !root()) BuildRoot(level);
  LevelRoot* ctrl = root();
  if (!ctrl || !ctrl->runLevel()) {
    // The result still has its default outcome, Missing. Zero matches no level played, so the next
    // call builds again.
    readyLevel_ = 0;
    return result;
  }
  auto& saves = M::SaveManager::Instance();
  saves.saveData().BallNum = options_.spareBalls;
  saves.SaveToLocal();
  auto& common = M::CommonState::Instance();
  // The main screen, then a drag on it: the run starts and the HUD opens.
  if constexpr (requires { common.isIdle; }) common.isIdle = true;
  EventMgr::Instance()->Emit(M::EventNames::addLevelReset);
  common.isSkinTrial = false;
  rb::Time::setTimeScale(1);
  common.isGame = true;

  // Cleared after the setup above, so a screen asked for during it cannot end the run before its
  // first frame.
  screen_.clear();
  falls_ = 0;
  finishedAt_ = -1;
  const float start = rb::Time::time();
  // The base for the difference taken below: 5 now and 7 at the end make 2 waits.
  const int waits = Autopilot::Get().hazardWaits();
  while (screen_.empty() && rb::Time::time() - start < options_.timeLimit) Frame();
  result.falls = falls_;
  result.hazardWaits = Autopilot::Get().hazardWaits() - waits;
  // These two screens mean a win; any other name that ended the loop counts as a loss.
  if (screen_ == "UI_GameWin" || screen_ == "UI_OpenBox") {
    result.outcome = LevelResult::Outcome::Won;
    // Timed by the gameWin event, so a delay before the win screen does not count.
    result.seconds = finishedAt_ - start;
    // The win screen's close: the next level, saved; back to the main screen.
    saves.saveData().OutLevel += 1;
    saves.SaveToLocal();
    common.skinTrialNum += 1;
    // The main screen loads the next level where a win does not.
    if constexpr (LevelsOf<M>::kMainScreenReloads) EventMgr::Instance()->Emit(M::EventNames::gameRestarte);
    readyLevel_ = level + 1;
    return result;
  }
  result.outcome = screen_.empty() ? LevelResult::Outcome::TimedOut : LevelResult::Outcome::Lost;
  common.isGame = false;
  // A lost or timed-out run leaves the root in an unknown state; the next Play starts from a new
  // one.
  readyLevel_ = 0;
  return result;
}

// The member templates are defined in this file and declared extern in the header, so a new mode
// needs a line here, one there and an entry in LevelCheckModes.
template class LevelCheckOf<DidUdivMode>;
template class LevelCheckOf<TesselMode>;
template class LevelCheckOf<VozedOvudMode>;

namespace {

template <class M>
int CheckEveryLevel(std::ostream& out) {
  int failed = 0;
  // One check serves all levels, so a won level leads into the next without a rebuild.
  LevelCheckOf<M> check(typename LevelCheckOf<M>::Options{});
  const int last = M::CommonState::Instance().maxLevelNum;
  for (int level = 1; level <= last; ++level) {
    const LevelResult result = check.Play(level);
    // endl flushes, so each line shows as soon as its level ends.
    out << DescribeLevelResult(result) << std::endl;
    if (result.outcome != LevelResult::Outcome::Won) ++failed;
  }
  return failed;
}

// Checks the mode named `mode` of the list; -1 when the list has none of that name.
template <class... Modes>
int CheckNamedMode(ModeList<Modes...>, const std::string& mode, std::ostream& out) {
  // The fold below tries the names in order and stops at the first match, since the comma makes
  // that branch true even when no level failed. Without a match -1 stays.
  int failed = -1;
  ((mode == Modes::kName ? (failed = CheckEveryLevel<Modes>(out), true) : false) || ...);
  return failed;
}

template <class... Modes>
std::vector<std::string> NamesOf(ModeList<Modes...>) {
  return {std::string(Modes::kName)...};
}

}  // namespace

std::vector<std::string> LevelCheckModeNames() { return NamesOf(LevelCheckModes{}); }

int RunLevelCheck(const std::string& mode, std::ostream& out) {
  const std::vector<std::string> known = LevelCheckModeNames();
  // Turned away before a folder is made or a setting changed; status 2 tells a wrong mode name
  // from a failed check.
  if (std::find(known.begin(), known.end(), mode) == known.end()) {
    out << "--check-levels: no level check for the mode " << mode << '\n';
    return 2;
  }
  // A throw-away data folder: the check never touches the player's progress.
  std::string pattern = (std::filesystem::temp_directory_path() / "rollingball-check-XXXXXX").string();
  // mkdtemp writes the real name over the X's in place, so from here on pattern is the folder's
  // path.
  if (!::mkdtemp(pattern.data())) {
    out << "--check-levels: cannot make a data folder in " << std::filesystem::temp_directory_path() << '\n';
    return 1;
  }
  rb::paths::SetDataDir(pattern);
  rb::log::SetStderrLevel(rb::LogLevel::Warning);
  const int failed = CheckNamedMode(LevelCheckModes{}, mode, out);
  // The check object is already gone, destroyed inside CheckNamedMode. The world and the prefs are
  // let go before their data folder is deleted.
  rb::World::Get().Reset();
  rb::prefs::Close();
  std::filesystem::remove_all(pattern);
  // The count is reduced to 0 or 1 because an exit status keeps only 8 bits: 256 failures would
  // read as success.
  return failed == 0 ? 0 : 1;
}
