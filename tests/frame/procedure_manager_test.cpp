/*
 * Checks ProcedureManager on top of the FSM manager: initialization, start, ticks, changes and
 * shutdown. Recording procedures append each hook call to a shared trace, and the tests compare
 * that trace to prove which hooks ran and in what order. The manager has to be initialized and
 * then started before it can tick or change procedures; both kinds of misuse are expected to raise
 * GameFrameworkException.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/fsm/fsm_manager.h"
#include "frame/fsm/procedure_manager.h"

// Global-namespace procedures, so messages carry their plain names.
class ProcTestStep : public ProcedureBase {
 public:
  // The trace is borrowed, not owned, and must outlive the hook calls.
  explicit ProcTestStep(std::vector<std::string>* trace) : trace_(trace) {}
  void OnInit(IFsm<IProcedureManager>*) override { Record("OnInit"); }
  void OnEnter(IFsm<IProcedureManager>*) override { Record("OnEnter"); }
  void OnUpdate(IFsm<IProcedureManager>* fsm, float elapse, float real) override {
    // std::to_string prints six decimals, so 0.5 appears in the trace as "0.500000".
    Record("OnUpdate:" + std::to_string(elapse) + "," + std::to_string(real));
    // Runs after the record is made, so a state change from here appears in the trace behind its
    // own tick.
    if (onUpdate) onUpdate(fsm);
  }
  void OnLeave(IFsm<IProcedureManager>*, bool isShutdown) override {
    Record(std::string("OnLeave:") + (isShutdown ? "true" : "false"));
  }
  void OnDestroy(IFsm<IProcedureManager>*) override { Record("OnDestroy"); }

  // Empty unless a test sets it; lets a test act from inside a tick.
  std::function<void(IFsm<IProcedureManager>*)> onUpdate;

 private:
  // typeid on the object gives its most derived type, so the shared base records
  // "ProcTestLaunch.OnInit" for a ProcTestLaunch.
  void Record(const std::string& hook) { trace_->push_back(rb::FullTypeName(typeid(*this)) + "." + hook); }
  std::vector<std::string>* trace_;
};
// These add nothing but a distinct type, which is what the manager finds procedures by.
class ProcTestLaunch : public ProcTestStep { using ProcTestStep::ProcTestStep; };
class ProcTestMenu : public ProcTestStep { using ProcTestStep::ProcTestStep; };
class ProcTestGame : public ProcTestStep { using ProcTestStep::ProcTestStep; };
// A procedure with no hooks of its own.
class ProcTestQuiet : public ProcedureBase {};

namespace {

class ProcedureManagerTest : public ::testing::Test {
 public:
  void InitializeAndStart() {
    manager.Initialize(fsmManager, {launch, menu, game});
    manager.StartProcedure<ProcTestLaunch>();
  }
  // Clears the trace after comparing, so a later check sees only what happened since.
  void ExpectTrace(std::vector<std::string> expected) {
    EXPECT_EQ(trace, expected);
    trace.clear();
  }

  ProcedureManager manager;
  std::shared_ptr<FsmManager> fsmManager = std::make_shared<FsmManager>();
  std::vector<std::string> trace;
  std::shared_ptr<ProcTestLaunch> launch = std::make_shared<ProcTestLaunch>(&trace);
  std::shared_ptr<ProcTestMenu> menu = std::make_shared<ProcTestMenu>(&trace);
  std::shared_ptr<ProcTestGame> game = std::make_shared<ProcTestGame>(&trace);
};

// Each entry point must fail with the same message, whether it takes the procedure as a template
// argument or as a StateType.
TEST_F(ProcedureManagerTest, EveryUseBeforeInitializeRaises) {
  const std::vector<std::pair<const char*, std::function<void()>>> uses = {
      {"CurrentProcedure", [&] { manager.CurrentProcedure(); }},
      {"CurrentProcedureTime", [&] { manager.CurrentProcedureTime(); }},
      {"StartProcedure<T>", [&] { manager.StartProcedure<ProcTestLaunch>(); }},
      {"StartProcedure(Type)", [&] { manager.StartProcedure(StateType::Of<ProcTestLaunch>()); }},
      {"HasProcedure", [&] { manager.HasProcedure<ProcTestLaunch>(); }},
      {"GetProcedure", [&] { manager.GetProcedure(StateType::Of<ProcTestLaunch>()); }},
      {"ChangeProcedure", [&] { manager.ChangeProcedure<ProcTestMenu>(); }},
      {"OnUpdate", [&] { manager.OnUpdate(1, 1); }},
  };
  for (const auto& [what, use] : uses) {
    try {
      use();
      // ADD_FAILURE does not leave the function, unlike FAIL, so the remaining uses are still
      // tried.
      ADD_FAILURE() << what << ": nothing raised";
    } catch (const GameFrameworkException& e) {
      EXPECT_STREQ(e.what(), "You must initialize procedure first.") << what;
    }
  }
}

TEST_F(ProcedureManagerTest, InitializeChecksItsArguments) {
  try {
    manager.Initialize(nullptr, {launch});
    FAIL() << "nothing raised";
  } catch (const GameFrameworkException& e) {
    EXPECT_STREQ(e.what(), "FSM manager is invalid.");
  }
  try {
    // Two separate objects of one type clash, because a machine holds one state per type.
    manager.Initialize(fsmManager, {launch, menu, std::make_shared<ProcTestLaunch>(&trace)});
    FAIL() << "nothing raised";
  } catch (const GameFrameworkException& e) {
    EXPECT_STREQ(e.what(), "FSM 'IProcedureManager' state 'ProcTestLaunch' is already exist.");
  }
}

TEST_F(ProcedureManagerTest, InitializeRunsEveryOnInitBeforeTheFirstOnEnter) {
  InitializeAndStart();
  ExpectTrace({"ProcTestLaunch.OnInit", "ProcTestMenu.OnInit", "ProcTestGame.OnInit", "ProcTestLaunch.OnEnter"});
  EXPECT_EQ(manager.CurrentProcedure(), launch.get());
  // The machine is registered in the FSM manager that was passed in, with the procedure manager as
  // its owner.
  EXPECT_EQ(fsmManager->GetFsm<IProcedureManager>()->Owner(), &manager);
  EXPECT_EQ(manager.GetProcedure<ProcTestGame>(), game.get());
  EXPECT_EQ(manager.GetProcedure(StateType::Of<ProcTestMenu>()), menu.get());
  EXPECT_FALSE(manager.HasProcedure<ProcTestQuiet>());
}

TEST_F(ProcedureManagerTest, TicksGoStraightToTheProcedureAndTimeStaysZero) {
  InitializeAndStart();
  trace.clear();
  manager.OnUpdate(1, 1);
  manager.OnUpdate(0.5f, 2);
  // Update takes no times and passes 1 for both, as the third trace entry shows.
  manager.Update();
  ExpectTrace({"ProcTestLaunch.OnUpdate:1.000000,1.000000", "ProcTestLaunch.OnUpdate:0.500000,2.000000",
               "ProcTestLaunch.OnUpdate:1.000000,1.000000"});
  // The time stays at zero because ticks reach the procedure without going through the machine's
  // own update.
  EXPECT_FLOAT_EQ(manager.CurrentProcedureTime(), 0);
}

TEST_F(ProcedureManagerTest, ProceduresMoveOnFromTheirOwnTickAndFromOutside) {
  InitializeAndStart();
  // The change takes effect inside the tick: launch leaves and menu enters before OnUpdate
  // returns, and menu gets no tick of its own in that call.
  launch->onUpdate = [&](IFsm<IProcedureManager>* fsm) { launch->ChangeState<ProcTestMenu>(fsm); };
  trace.clear();
  manager.OnUpdate(1, 1);
  manager.ChangeProcedure<ProcTestGame>();
  ExpectTrace({"ProcTestLaunch.OnUpdate:1.000000,1.000000", "ProcTestLaunch.OnLeave:false",
               "ProcTestMenu.OnEnter", "ProcTestMenu.OnLeave:false", "ProcTestGame.OnEnter"});
  EXPECT_EQ(manager.CurrentProcedure(), game.get());
}

TEST_F(ProcedureManagerTest, TickingBeforeStartRaisesInsteadOfCallingThroughNothing) {
  // Initialized but never started, so there is no current state to tick or to leave.
  manager.Initialize(fsmManager, {launch});
  try {
    manager.OnUpdate(1, 1);
    FAIL() << "nothing raised";
  } catch (const GameFrameworkException& e) {
    EXPECT_STREQ(e.what(), "Current state is invalid.");
  }
  EXPECT_THROW(manager.ChangeProcedure<ProcTestLaunch>(), GameFrameworkException);
}

TEST_F(ProcedureManagerTest, ReinitialisingDropsTheOldMachineWithoutHooks) {
  InitializeAndStart();
  // A second trace keeps the new procedures apart from the old ones; any hook called on the old
  // machine would show up in the fixture's trace.
  std::vector<std::string> nextTrace;
  auto nextLaunch = std::make_shared<ProcTestLaunch>(&nextTrace);
  trace.clear();
  // Replaces the running machine: the old launch gets neither OnLeave nor OnDestroy, and the old
  // menu is no longer known.
  manager.Initialize(std::make_shared<FsmManager>(), {nextLaunch, std::make_shared<ProcTestQuiet>()});
  manager.StartProcedure<ProcTestLaunch>();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(nextTrace, (std::vector<std::string>{"ProcTestLaunch.OnInit", "ProcTestLaunch.OnEnter"}));
  EXPECT_EQ(manager.CurrentProcedure(), nextLaunch.get());
  manager.ChangeProcedure<ProcTestQuiet>();
  manager.Update();  // a procedure without hooks does nothing
  EXPECT_FALSE(manager.HasProcedure<ProcTestMenu>());
}

TEST_F(ProcedureManagerTest, ShutdownDestroysTheMachineInItsRegistry) {
  InitializeAndStart();
  manager.Shutdown();
  // Shutdown removes the machine from the shared registry, and the manager then refuses use as it
  // does before Initialize.
  EXPECT_EQ(fsmManager->Count(), 0);
  EXPECT_THROW(manager.CurrentProcedure(), GameFrameworkException);
}

}  // namespace
