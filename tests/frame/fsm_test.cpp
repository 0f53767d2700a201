/*
 * Exercises a state machine whose states are found by class, and the manager that keeps such
 * machines by owner type and name. The test states append each hook call to one shared trace, and
 * tests compare that trace with the exact order they expect, clearing it between steps. Wrong
 * calls are listed in a table that pairs an action with its exception text, and one parameterised
 * test runs them all. The other tests follow a machine through creation, start, update, state
 * change and clearing, then turn to the manager, including machines that come and go during its
 * update.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "frame/fsm/fsm.h"
#include "frame/fsm/fsm_manager.h"

// Global-namespace test types, so messages carry their plain names.
struct FsmTestOwner {};
// A second owner type, needed for a state that does not fit the first owner's machines and for a
// second key in the manager.
struct FsmTestOtherOwner {};

// Records every hook as "<state>.<hook>" into the trace it is given.
class FsmTestState : public FsmState<FsmTestOwner> {
 public:
  // The trace is borrowed, so it has to outlive every state that writes to it.
  explicit FsmTestState(std::vector<std::string>* trace) : trace_(trace) {}
  void OnInit(IFsm<FsmTestOwner>* fsm) override {
    // Adds the number of states at that moment, which shows whether states are initialised one by
    // one or after all have been added.
    Record("OnInit:" + std::to_string(fsm->FsmStateCount()));
  }
  void OnEnter(IFsm<FsmTestOwner>*) override { Record("OnEnter"); }
  void OnUpdate(IFsm<FsmTestOwner>* fsm, float elapse, float real) override {
    // std::to_string prints six decimals, so 0.5 and 1 appear as "0.500000,1.000000".
    Record("OnUpdate:" + std::to_string(elapse) + "," + std::to_string(real));
    // Runs after the hook is recorded, so what the callback does to the machine appears later in
    // the trace.
    if (onUpdate) onUpdate(fsm);
  }
  void OnLeave(IFsm<FsmTestOwner>*, bool isShutdown) override {
    Record(std::string("OnLeave:") + (isShutdown ? "true" : "false"));
  }
  void OnDestroy(IFsm<FsmTestOwner>*) override { Record("OnDestroy"); }

  std::function<void(IFsm<FsmTestOwner>*)> onUpdate;

 private:
  // typeid(*this) yields the object's real class, so an FsmTestRun is recorded under its own name
  // although this code sits in the base.
  void Record(const std::string& hook) { trace_->push_back(rb::FullTypeName(typeid(*this)) + "." + hook); }
  std::vector<std::string>* trace_;
};
// The machine tells states apart by class, so each needs a class of its own; the behaviour is all
// inherited.
class FsmTestIdle : public FsmTestState { using FsmTestState::FsmTestState; };
class FsmTestRun : public FsmTestState { using FsmTestState::FsmTestState; };
// Derives from FsmTestRun so that a test can show that a lookup of the base class does not find
// it.
class FsmTestRunFast : public FsmTestRun { using FsmTestRun::FsmTestRun; };
class FsmTestJump : public FsmTestState { using FsmTestState::FsmTestState; };
// Records nothing, so its hooks never show up in a trace.
class FsmTestForeignState : public FsmState<FsmTestOtherOwner> {};

namespace {

// The members are public because the actions in the misuse table reach them from outside the
// class.
class FsmTest : public ::testing::Test {
 public:
  // Adds idle before run, an order the trace tests rely on. Creating the machine already records
  // two OnInit entries. Machines made in one test share the same two state objects.
  std::shared_ptr<Fsm<FsmTestOwner>> Make(const std::string& name = "hero") {
    return Fsm<FsmTestOwner>::Create(name, &owner, {idle, run});
  }
  // Clears the trace after comparing, so the next call sees only later hooks.
  void ExpectTrace(std::vector<std::string> expected) {
    EXPECT_EQ(trace, expected);
    trace.clear();
  }

  FsmTestOwner owner;
  // Declared before the states, which hold a pointer to it, so it is destroyed after them.
  std::vector<std::string> trace;
  std::shared_ptr<FsmTestIdle> idle = std::make_shared<FsmTestIdle>(&trace);
  std::shared_ptr<FsmTestRun> run = std::make_shared<FsmTestRun>(&trace);
};

// The action gets the fixture of the running test; the description becomes both the test's name
// and part of its failure message.
struct Misuse {
  const char* what;
  std::function<void(FsmTest&)> act;
  const char* message;
};

class FsmMisuseTest : public FsmTest, public ::testing::WithParamInterface<Misuse> {};

// Messages from a machine name the owner type even when the machine is called "hero", while the
// manager's messages name the machine.
const Misuse kMisuses[] = {
    {"create without owner",
     [](FsmTest& t) { Fsm<FsmTestOwner>::Create("", nullptr, {t.idle}); }, "FSM owner is invalid."},
    {"create without states", [](FsmTest& t) { Fsm<FsmTestOwner>::Create("", &t.owner, {}); },
     "FSM states is invalid."},
    {"create with a missing state",
     [](FsmTest& t) { Fsm<FsmTestOwner>::Create("", &t.owner, {t.idle, nullptr}); },
     "FSM states is invalid."},
    {"create with one class twice",
     [](FsmTest& t) {
       // The third state is a new object, so the clash is one of class and not of identity.
       Fsm<FsmTestOwner>::Create("", &t.owner, {t.idle, t.run, std::make_shared<FsmTestIdle>(&t.trace)});
     },
     "FSM 'FsmTestOwner' state 'FsmTestIdle' is already exist."},
    {"start twice",
     [](FsmTest& t) {
       auto fsm = t.Make();
       fsm->Start<FsmTestIdle>();
       fsm->Start<FsmTestRun>();
     },
     "FSM is running, can not start again."},
    {"start a class the machine lacks", [](FsmTest& t) { t.Make()->Start<FsmTestJump>(); },
     "FSM 'FsmTestOwner' can not start state 'FsmTestJump' which is not exist."},
    {"start no type", [](FsmTest& t) { t.Make()->Start(StateType()); }, "State type is invalid."},
    {"start a non-class type", [](FsmTest& t) { t.Make()->Start(StateType::Of<int>()); },
     "State type 'int' is invalid."},
    {"has-state of a class that is no state",
     [](FsmTest& t) { t.Make()->HasState(StateType::Of<FsmTestOwner>()); },
     "State type 'FsmTestOwner' is invalid."},
    {"get-state of another owner's state",
     [](FsmTest& t) { t.Make()->GetState(StateType::Of<FsmTestForeignState>()); },
     "State type 'FsmTestForeignState' is invalid."},
    {"change before start", [](FsmTest& t) { t.idle->ChangeState<FsmTestRun>(t.Make().get()); },
     "Current state is invalid."},
    {"change to a class the machine lacks",
     [](FsmTest& t) {
       auto fsm = t.Make();
       fsm->Start<FsmTestIdle>();
       // A change is asked of a state, which is handed the machine to act on.
       t.idle->ChangeState<FsmTestJump>(fsm.get());
     },
     "FSM 'FsmTestOwner' can not change state to 'FsmTestJump' which is not exist."},
    {"change to no type",
     [](FsmTest& t) {
       auto fsm = t.Make();
       fsm->Start<FsmTestIdle>();
       t.idle->ChangeState(fsm.get(), StateType());
     },
     "State type is invalid."},
    {"change without a machine", [](FsmTest& t) { t.idle->ChangeState<FsmTestRun>(nullptr); },
     "FSM is invalid."},
    {"all states into no list", [](FsmTest& t) { t.Make()->GetAllStates(nullptr); },
     "Results is invalid."},
    {"has-data of an empty name", [](FsmTest& t) { t.Make()->HasData(""); }, "Data name is invalid."},
    {"get-data of an empty name", [](FsmTest& t) { t.Make()->GetData(""); }, "Data name is invalid."},
    {"typed get-data of an empty name", [](FsmTest& t) { t.Make()->GetData<int>(""); },
     "Data name is invalid."},
    {"set-data of an empty name", [](FsmTest& t) { t.Make()->SetData("", 1); }, "Data name is invalid."},
    {"remove-data of an empty name", [](FsmTest& t) { t.Make()->RemoveData(""); },
     "Data name is invalid."},
    {"create an unnamed machine twice",
     [](FsmTest& t) {
       FsmManager manager;
       manager.CreateFsm<FsmTestOwner>(&t.owner, {t.idle});
       manager.CreateFsm<FsmTestOwner>(&t.owner, {t.run});
     },
     "Already exist FSM ''."},
    {"create a named machine twice",
     [](FsmTest& t) {
       FsmManager manager;
       manager.CreateFsm<FsmTestOwner>("hero", &t.owner, {t.idle});
       // A different state does not help: the clash lies in the owner type and name.
       manager.CreateFsm<FsmTestOwner>("hero", &t.owner, {t.run});
     },
     "Already exist FSM 'hero'."},
};

TEST_P(FsmMisuseTest, RaisesItsMessage) {
  try {
    GetParam().act(*this);
    // Reached only if the action raised nothing; FAIL returns from the test. An exception of
    // another type passes the handler and is reported by the framework.
    FAIL() << GetParam().what << ": nothing raised";
  } catch (const GameFrameworkException& e) {
    EXPECT_STREQ(e.what(), GetParam().message) << GetParam().what;
  }
}

INSTANTIATE_TEST_SUITE_P(Fsm, FsmMisuseTest, ::testing::ValuesIn(kMisuses),
                         [](const ::testing::TestParamInfo<Misuse>& info) {
                           // Test names may hold only letters, digits and underscores, so "start
                           // no type" becomes "start_no_type". Descriptions have to stay distinct
                           // after this replacement.
                           std::string name = info.param.what;
                           // The cast is needed because isalnum is undefined for negative char
                           // values.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST_F(FsmTest, CreateInitialisesEachStateRightAfterAddingIt) {
  auto fsm = Make();
  // The counts 1 and 2 show that idle was initialised before run was added.
  ExpectTrace({"FsmTestIdle.OnInit:1", "FsmTestRun.OnInit:2"});
  EXPECT_EQ(fsm->Name(), "hero");
  EXPECT_EQ(fsm->Owner(), &owner);
  EXPECT_FALSE(fsm->IsDestroyed());
  EXPECT_FALSE(fsm->IsRunning());
  EXPECT_EQ(fsm->CurrentStateName(), "");
}

TEST_F(FsmTest, UpdateAccumulatesStateTimeUntilTheStateChanges) {
  auto fsm = Make();
  fsm->Update(1, 1);  // not running: nothing happens
  fsm->Start<FsmTestIdle>();
  fsm->Update(0.25f, 0.5f);
  fsm->Update(0.25f, 0.5f);
  // State time adds up the first argument, 0.25 + 0.25 = 0.5; the second would have given 1.
  EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.5f);
  EXPECT_EQ(fsm->CurrentStateName(), "FsmTestIdle");
  trace.clear();

  idle->ChangeState<FsmTestRun>(fsm.get());
  ExpectTrace({"FsmTestIdle.OnLeave:false", "FsmTestRun.OnEnter"});
  EXPECT_EQ(fsm->CurrentState(), run.get());
  EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0);
}

TEST_F(FsmTest, ChangingToTheCurrentClassLeavesAndEntersTheSameState) {
  auto fsm = Make();
  fsm->Start<FsmTestIdle>();
  fsm->Update(2, 2);
  trace.clear();
  // A change to the current class is not skipped: both hooks run and the state time starts again
  // from zero.
  idle->ChangeState<FsmTestIdle>(fsm.get());
  ExpectTrace({"FsmTestIdle.OnLeave:false", "FsmTestIdle.OnEnter"});
  EXPECT_EQ(fsm->CurrentState(), idle.get());
  EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0);
}

TEST_F(FsmTest, FailedCallsLeaveTheMachineAsItWas) {
  auto fsm = Make();
  fsm->Start<FsmTestIdle>();
  fsm->Update(1, 1);
  trace.clear();
  EXPECT_THROW(fsm->Start<FsmTestRun>(), GameFrameworkException);
  EXPECT_THROW(idle->ChangeState<FsmTestJump>(fsm.get()), GameFrameworkException);
  // Both calls are refused before any hook runs, so the current state is not left halfway.
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(fsm->CurrentState(), idle.get());
  EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 1);
}

TEST_F(FsmTest, LookupsUseTheExactClass) {
  auto fast = std::make_shared<FsmTestRunFast>(&trace);
  auto fsm = Fsm<FsmTestOwner>::Create("", &owner, {idle, fast});
  EXPECT_EQ(fsm->GetState<FsmTestRunFast>(), fast.get());
  EXPECT_EQ(fsm->GetState<FsmTestRun>(), nullptr);
  EXPECT_FALSE(fsm->HasState(StateType::Of<FsmTestRun>()));
  // The base class itself is a valid type, just not present.
  EXPECT_FALSE(fsm->HasState(StateType::Of<FsmState<FsmTestOwner>>()));
  EXPECT_THROW(fsm->Start<FsmTestRun>(), GameFrameworkException);
}

TEST_F(FsmTest, AllStatesComeInTheOrderGiven) {
  auto fsm = Make();
  // Starts with three entries for two states, so the check shows that the list is replaced and not
  // appended to.
  std::vector<FsmState<FsmTestOwner>*> results = {nullptr, nullptr, nullptr};
  fsm->GetAllStates(&results);
  std::vector<FsmState<FsmTestOwner>*> expected = {idle.get(), run.get()};
  EXPECT_EQ(results, expected);
  EXPECT_EQ(fsm->GetAllStates(), expected);
}

TEST_F(FsmTest, DataIsKeptByExactName) {
  auto fsm = Make();
  EXPECT_FALSE(fsm->GetData("speed").has_value());
  // The typed getter reports missing data with a null pointer, while a value of another type
  // throws, as the float request below shows.
  EXPECT_EQ(fsm->GetData<int>("speed"), nullptr);

  fsm->SetData("speed", 3);
  fsm->SetData("speed", 4);
  // Names are case-sensitive, so "Speed" is a separate entry that survives the removal of "speed".
  fsm->SetData("Speed", std::string("fast"));
  EXPECT_EQ(*fsm->GetData<int>("speed"), 4);
  EXPECT_EQ(*fsm->GetData<std::string>("Speed"), "fast");
  EXPECT_THROW(fsm->GetData<float>("speed"), std::bad_any_cast);

  EXPECT_TRUE(fsm->RemoveData("speed"));
  EXPECT_FALSE(fsm->RemoveData("speed"));
  EXPECT_FALSE(fsm->HasData("speed"));
  EXPECT_TRUE(fsm->HasData("Speed"));
}

TEST_F(FsmTest, ClearLeavesThenDestroysEveryStateAndShutdownRunsNoHook) {
  auto fsm = Make();
  fsm->Start<FsmTestRun>();
  fsm->SetData("speed", 1);
  trace.clear();
  fsm->Clear();
  // Only the current state is left, with the shutdown flag set; then all states are destroyed in
  // the order they were added.
  ExpectTrace({"FsmTestRun.OnLeave:true", "FsmTestIdle.OnDestroy", "FsmTestRun.OnDestroy"});
  EXPECT_TRUE(fsm->IsDestroyed());
  EXPECT_EQ(fsm->Name(), "");
  EXPECT_EQ(fsm->Owner(), nullptr);
  EXPECT_EQ(fsm->FsmStateCount(), 0);

  // The fixture still holds both states, so they can serve a second machine after the first was
  // cleared.
  auto other = Make();
  other->Start<FsmTestIdle>();
  other->SetData("speed", 1);
  trace.clear();
  other->Shutdown();
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(other->IsDestroyed());
  EXPECT_FALSE(other->IsRunning());
  EXPECT_EQ(other->FsmStateCount(), 0);
  EXPECT_FALSE(other->HasData("speed"));
}

TEST_F(FsmTest, ManagerFindsTheUnnamedMachineOfAnOwnerType) {
  FsmManager manager;
  auto named = manager.CreateFsm<FsmTestOwner>("hero", &owner, {idle});
  // A machine with a name is not found by owner type alone.
  EXPECT_FALSE(manager.HasFsm<FsmTestOwner>());
  auto unnamed = manager.CreateFsm<FsmTestOwner>(&owner, {run});
  EXPECT_EQ(manager.Count(), 2);
  EXPECT_EQ(manager.GetFsm<FsmTestOwner>(), unnamed);
  EXPECT_EQ(manager.GetFsm<FsmTestOtherOwner>(), nullptr);

  EXPECT_TRUE(manager.DestroyFsm<FsmTestOwner>());
  EXPECT_TRUE(unnamed->IsDestroyed());
  EXPECT_FALSE(named->IsDestroyed());
  // The unnamed machine is already gone, and the call does not fall back to the named one.
  EXPECT_FALSE(manager.DestroyFsm<FsmTestOwner>());
  EXPECT_EQ(manager.Count(), 1);

  manager.Shutdown();
  EXPECT_TRUE(named->IsDestroyed());
  EXPECT_EQ(manager.Count(), 0);
}

TEST_F(FsmTest, ManagerUpdateToleratesMachinesCreatedAndDestroyedMeanwhile) {
  FsmManager manager;
  // Keys sort by owner type, so the first owner's machine runs first. Its state is owned
  // by the machine alone and destroys that machine from its own hook.
  auto selfDestroying = std::make_shared<FsmTestIdle>(&trace);
  // Destroys a machine still waiting for its tick, starts a new one, and finally destroys the
  // machine that is running this very hook.
  selfDestroying->onUpdate = [&](IFsm<FsmTestOwner>*) {
    manager.DestroyFsm<FsmTestOtherOwner>();
    manager.CreateFsm<FsmTestOwner>("late", &owner, {std::make_shared<FsmTestRun>(&trace)})
        ->Start<FsmTestRun>();
    manager.DestroyFsm<FsmTestOwner>();
    // Reached only if the state, and with it this callback, outlives the destruction of its
    // machine until the hook returns.
    trace.push_back("still alive");
  };
  manager.CreateFsm<FsmTestOwner>(&owner, {selfDestroying})->Start<FsmTestIdle>();
  // Drops the test's own reference, which leaves the machine as the state's only owner.
  selfDestroying.reset();
  FsmTestOtherOwner other;
  auto second = manager.CreateFsm<FsmTestOtherOwner>(&other, {std::make_shared<FsmTestForeignState>()});
  second->Start<FsmTestForeignState>();
  trace.clear();

  // The expected trace has no OnLeave or OnDestroy, so destroying a machine through the manager
  // runs no hook of its states.
  manager.Update(0.5f, 1);
  // The machine created during the loop is not ticked; the destroyed one is skipped.
  ExpectTrace({"FsmTestIdle.OnUpdate:0.500000,1.000000", "FsmTestRun.OnInit:1", "FsmTestRun.OnEnter",
               "still alive"});
  EXPECT_TRUE(second->IsDestroyed());
  // Two machines at first, one added and two destroyed, which leaves "late".
  EXPECT_EQ(manager.Count(), 1);
  EXPECT_FLOAT_EQ(second->CurrentStateTime(), 0);
}

}  // namespace
