// Coins, keys and spare-ball pickups on real triggers: each is taken once by the player
// ball, changes the record of the mode being played, plays its sound, shows its tip,
// raises its event, then leaves (the spare ball's base stays).
#include <gtest/gtest.h>

#include <functional>

#include "gameplay/level_root/game_root_ctrl.h"
#include "gameplay/track/coin.h"
#include "gameplay/track/key.h"
#include "gameplay/track/reset_ball.h"
#include "platform/app/app.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/canvas.h"
#include "services/event/event_names.h"
#include "services/localization/localization_mgr.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/screen_kit/ui_tips_ctrl.h"
#include "track_fixture.h"

namespace track_test {
namespace {

using rb::Vec3;

// Puts a canvas and the screens of two modes on top of the track scene, and gives the tests ways
// to touch a pickup and read back what it left behind. Tests that loop over cases call TearDown
// and SetUp themselves at the end of a pass, so both must work repeatedly on one fixture object.
class Pickups : public TrackTest {
 protected:
  void SetUp() override {
    // The base goes first because it resets the world: a canvas or screen made before it would be
    // wiped.
    TrackTest::SetUp();
    rb::AppOptions options;
    options.headless = true;
    rb::App::SetOptions(options);
    rb::Input::SetScreenSize({1080, 1920});
    rb::GameObject::Create("Canvas")->AddComponent<rb::Canvas>();
    OpenScreens<DidUdivMode>();
    OpenScreens<VozedOvudMode>();
  }
  void TearDown() override {
    TrackTest::TearDown();
    // Default options go back in so that the headless setting does not leak into later tests of
    // the same process.
    rb::App::SetOptions(rb::AppOptions{});
  }
  // M names a mode's set of managers, so one body serves DidUdivMode, VozedOvudMode and
  // TesselMode.
  template <class M>
  static void OpenScreens() {
    M::ScreenManager::Instance()->init();
    M::LocalizationManager::Instance()->setLanguage(LanguageType::English);
    M::LocalizationManager::Instance()->LoadCSV();
  }

  // Where the pickup's trigger is: the ball touches it there.
  static Vec3 Touch(const rb::GameObject* pickup) { return pickup->transform().position() + Vec3(0, 0.8f, 0); }
  // The ball passes through the pickup, out again and back.
  static void TouchTwice(rb::Rigidbody* ball, const rb::GameObject* pickup) {
    // The spot is worked out once, before the first touch: a taken coin or key follows the ball,
    // so asking again later would give a different place. Each of the three moves gets its own
    // physics step, otherwise the engine would see just the last position.
    const Vec3 at = Touch(pickup);
    ball->transform().setPosition(at);
    Steps(1);
    ball->transform().setPosition(at + Vec3(6, 0, 0));
    Steps(1);
    ball->transform().setPosition(at);
    Steps(1);
  }

  template <class M>
  static std::vector<int> TipsShown() {
    std::vector<int> kinds;
    rb::GameObject* canvas = rb::GameObject::Find("Canvas");
    // Looks at direct children of the canvas and no deeper. The kinds come back in child order, so
    // comparing with a one-element list checks both the kind and that a second touch added no
    // further tip.
    for (auto& child : canvas->transform().children()) {
      if (auto* tips = child->GetComponent<UI_Tips_CtrlT<M>>()) kinds.push_back(static_cast<int>(tips->curType));
    }
    return kinds;
  }
  // Reads the sounds from the clips left on the mode's channels, so the names come in channel
  // order. A channel without a clip is skipped.
  template <class M>
  static std::vector<std::string> SoundsPlayed() {
    std::vector<std::string> names;
    for (int i = 0; i < M::SoundManager::MAX_SOUNDS; ++i) {
      const rb::AudioSource* channel = M::SoundManager::Instance()->soundChannel(i);
      if (!channel->clip()) continue;
      // "audioclip/Pickup Key.wav": the clip's name within its page.
      const std::string& label = channel->clip()->name();
      // For "audioclip/Pickup Key.wav" the slash is at 9, so from is 10; the dot is at 20, giving
      // 10 characters, "Pickup Key". Without a slash, npos + 1 wraps to 0 and the name is read
      // from its start.
      const size_t from = label.rfind('/') + 1;
      names.push_back(label.substr(from, label.rfind('.') - from));
    }
    return names;
  }
  static std::string Stored(const std::string& key) { return rb::prefs::GetString(key, "(none)"); }
};

TEST_F(Pickups, CoinsAndKeysAreTakenOnceForTheRecordWithSoundAndTip) {
  struct Case {
    const char* pickup;
    // Returns a reference so the same loop can set the count and read it back. The lambdas spell
    // out int& because a deduced return type would be a copy.
    std::function<int&(SaveData&)> field;
    int before, after;
    const char* sound;
    int tip;
    bool savedAtOnce;
  };
  // A coin adds 10 and is not stored at once; a key adds 1, is stored at once and stops at 3, so
  // the last case starts at the limit and stays there.
  const Case cases[] = {
      {"Prop/Coin", [](SaveData& r) -> int& { return r.Coin; }, 35, 45, "Pickup Coin Fane", 1, false},
      {"Prop/Key", [](SaveData& r) -> int& { return r.Key; }, 0, 1, "Pickup Key", 0, true},
      {"Prop/Key", [](SaveData& r) -> int& { return r.Key; }, 2, 3, "Pickup Key", 0, true},
      {"Prop/Key", [](SaveData& r) -> int& { return r.Key; }, 3, 3, "Pickup Key", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pickup) + " from " + std::to_string(c.before));
    auto& saves = GameLocalMgr::Instance();
    c.field(saves.saveData()) = c.before;
    // Stores the starting count first, so that any later difference in the stored text comes from
    // the pickup's own save.
    saves.SaveToLocal();
    const std::string storedBefore = Stored("_SaveKey");
    Heard& coinEffect = Listen(EventName::playGetCoinParticle);
    rb::GameObject* pickup = Place(c.pickup);
    // The Ref turns false once the object is destroyed, which the raw pointer cannot show.
    rb::Ref<rb::GameObject> alive = pickup;
    rb::Rigidbody* ball = Ball(Vec3(20, 0.5f, 0));
    Steps(1);

    TouchTwice(ball, pickup);
    EXPECT_EQ(c.field(saves.saveData()), c.after);
    // A key going from 0 to 1 must change the stored text. A key at 3 leaves it alike, and a coin
    // going from 35 to 45 changes the record in memory alone.
    EXPECT_EQ(Stored("_SaveKey") != storedBefore, c.savedAtOnce && c.after != c.before);
    EXPECT_EQ(SoundsPlayed<DidUdivMode>(), std::vector<std::string>{c.sound});
    EXPECT_EQ(TipsShown<DidUdivMode>(), std::vector<int>{c.tip});
    if (std::string(c.pickup) == "Prop/Coin") {
      // Stops the test here on a wrong count, since the next line indexes the first payload.
      ASSERT_EQ(coinEffect.payloads.size(), 1u);
      EXPECT_EQ(std::any_cast<Vec3>(coinEffect.payloads[0]), Vec3(0, 1, 0));
    } else {
      EXPECT_TRUE(coinEffect.payloads.empty());
    }
    // It rides one unit above the ball while its body floats up, then goes.
    ball->transform().setPosition(Vec3(3, 0.5f, 4));
    // The first touch was followed by two steps in TouchTwice, so this is 12 steps or 0.24 s after
    // it, and the pickup must still exist. The 16 steps below bring it to 0.56 s, by when it must
    // be gone.
    Steps(10);
    ASSERT_TRUE(alive);
    EXPECT_NEAR(glm::distance(pickup->transform().position(), Vec3(3, 1.5f, 4)), 0, 1e-4f);
    Steps(16);
    EXPECT_FALSE(alive);
    // Starts the next case with a new world and reloaded records. The data folder belongs to the
    // fixture object and is not remade here, so each case sets its own starting count.
    TearDown();
    SetUp();
  }
}

TEST_F(Pickups, TwoTouchesInTheSameMomentCountOnce) {
  rb::GameObject* coin = Place("Prop/Coin");
  rb::Rigidbody* a = Ball(Vec3(20, 0.5f, 0), false, "A");
  rb::Rigidbody* b = Ball(Vec3(-20, 0.5f, 0), false, "B");
  Steps(1);
  // The centres end up 0.6 apart around the trigger, so both balls reach it within one step.
  // Counting each of them would give 20 coins and two tips.
  a->transform().setPosition(Touch(coin) + Vec3(0.3f, 0, 0));
  b->transform().setPosition(Touch(coin) - Vec3(0.3f, 0, 0));
  Steps(1);
  EXPECT_EQ(GameLocalMgr::Instance().saveData().Coin, 10);
  EXPECT_EQ(TipsShown<DidUdivMode>().size(), 1u);
}

TEST_F(Pickups, ACoinPaysTheModeBeingPlayed) {
  struct Case {
    CurGameMode mode;
    int didUdivCoins, vozedOvudCoins;
    std::vector<std::string> didUdivSounds, vozedOvudSounds;
  };
  const Case cases[] = {
      {CurGameMode::DidUdiv, 10, 0, {"Pickup Coin Fane"}, {}},
      {CurGameMode::VozedOvud, 0, 10, {}, {"score"}},
      {CurGameMode::Tessel, 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Must follow SetUp, which puts the mode back to DidUdiv.
    MyGamemanager::curGameMode = c.mode;
    GameLocalMgr::Instance().saveData().Coin = 0;
    GameLocalMgr_Water::Instance().saveData().Coin = 0;
    Heard& coinEffect = Listen(EventName::playGetCoinParticle);
    rb::GameObject* coin = Place("Prop/Coin");
    rb::Ref<rb::GameObject> alive = coin;
    rb::Rigidbody* ball = Ball(Touch(coin));
    Steps(1);
    EXPECT_EQ(GameLocalMgr::Instance().saveData().Coin, c.didUdivCoins);
    EXPECT_EQ(GameLocalMgr_Water::Instance().saveData().Coin, c.vozedOvudCoins);
    EXPECT_EQ(SoundsPlayed<DidUdivMode>(), c.didUdivSounds);
    EXPECT_EQ(SoundsPlayed<VozedOvudMode>(), c.vozedOvudSounds);
    // One tip is expected for each sound, so the length of the sound list serves as the tip count.
    EXPECT_EQ(TipsShown<DidUdivMode>().size(), c.didUdivSounds.size());
    EXPECT_EQ(TipsShown<VozedOvudMode>().size(), c.vozedOvudSounds.size());
    EXPECT_EQ(coinEffect.payloads.size(), c.mode == CurGameMode::Tessel ? 0u : 1u);
    // In every mode it rides away and goes.
    ball->transform().setPosition(Vec3(5, 0.5f, 0));
    // 30 steps are 0.6 s, enough for the ride to end. The coin leaves even in Tessel mode, where
    // it paid nothing.
    Steps(30);
    EXPECT_FALSE(alive);
    TearDown();
    SetUp();
  }
}

TEST_F(Pickups, TesselsCoinAndKeyPayTheTesselRecordWithItsSoundsAndTips) {
  for (CurGameMode mode : {CurGameMode::Tessel, CurGameMode::DidUdiv}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // Tessel's screens live under the canvas's "UIRoot".
    rb::GameObject* screens = rb::GameObject::Create("UIRoot", &rb::GameObject::Find("Canvas")->transform());
    // The base fixture resets the DidUdiv and VozedOvud records but not this one, so each pass
    // does it here.
    GameLocalMgr_Tessel::ResetForTests();
    auto& saves = GameLocalMgr_Tessel::Instance();
    saves.GetFromLocal();
    saves.saveData().Coin = 0;
    saves.saveData().Key = 0;
    OpenScreens<TesselMode>();
    MyGamemanager::curGameMode = mode;
    Heard& coinEffect = Listen(EventName_Tessel::playGetCoinParticle);
    rb::Ref<rb::GameObject> coin = Place("Tessel/Prop_Tessel/Coin_Tessel");
    rb::Ref<rb::GameObject> key = Place("Tessel/Prop_Tessel/Key_Tessel");
    // Moved 8 units along so that the ball on the coin does not reach the key in the same step.
    // Taking the coin first also fixes the order of the sounds and tips expected below.
    key->transform().setPosition(Vec3(0, 0, 8));
    rb::Rigidbody* ball = Ball(Touch(coin.get()));
    Steps(1);
    ball->transform().setPosition(Touch(key.get()));
    Steps(1);
    const bool tessel = mode == CurGameMode::Tessel;
    // The coin pays only while Tessel is played; the key is Tessel's whatever is played.
    EXPECT_EQ(saves.saveData().Coin, tessel ? 10 : 0);
    EXPECT_EQ(saves.saveData().Key, 1);
    EXPECT_EQ(GameLocalMgr::Instance().saveData().Coin, 0);
    EXPECT_EQ(coinEffect.payloads.size(), tessel ? 1u : 0u);
    const std::vector<std::string> sounds =
        tessel ? std::vector<std::string>{"Pickup Coin Fane", "Pickup Key"} : std::vector<std::string>{"Pickup Key"};
    EXPECT_EQ(SoundsPlayed<TesselMode>(), sounds);
    std::vector<int> tips;
    // TipsShown would miss these, as they sit one level deeper, under "UIRoot".
    for (auto& child : screens->transform().children()) {
      if (auto* tip = child->GetComponent<UI_Tips_Ctrl_Tessel>()) tips.push_back(static_cast<int>(tip->curType));
    }
    const std::vector<int> shown = tessel ? std::vector<int>{1, 0} : std::vector<int>{0};
    EXPECT_EQ(tips, shown);
    Steps(30);
    EXPECT_FALSE(coin);
    EXPECT_FALSE(key);
    TearDown();
    SetUp();
  }
}

// Adds a stand for spare-ball pickups: an anchor root set away from the origin and a level root
// that receives the respawn pose.
class SpareBalls : public Pickups {
 protected:
  // A pickup as the level root makes it at run start: on an anchor under "ResetRoot",
  // with a ball model above it.
  ResetBall* Spare(const Vec3& at, float heading) {
    rb::GameObject* anchor = rb::GameObject::Create("ResetPoint", &resetRoot_->transform());
    anchor->transform().setLocalPosition(at);
    anchor->transform().setLocalEulerAngles(Vec3(0, heading, 0));
    rb::GameObject* pickup = Place("Prop/Obj_ResetObj", &anchor->transform());
    rb::GameObject* model = rb::GameObject::Create("Ball_Classic(Clone)", &pickup->transform());
    model->transform().setLocalPosition(Vec3(0, 1, 0));
    auto* spare = pickup->AddComponent<ResetBall>();
    // Both links are set by hand before any frame runs, since the pickup writes the respawn pose
    // to the one and removes the other when taken.
    spare->_gameRootCtrl = root_;
    spare->_ball = model;
    return spare;
  }
  void SetUp() override {
    Pickups::SetUp();
    // The level root itself stays asleep: only its spawn pose is used.
    rb::GameObject* holder = rb::GameObject::Create("GameRoot(Clone)");
    // Switched off before the component is added, so GameRootCtrl is never on an active object.
    holder->SetActive(false);
    root_ = holder->AddComponent<GameRootCtrl>();
    resetRoot_ = rb::GameObject::Create("ResetRoot");
    // The offset tells local from world positions: an anchor at (4, 0, 30) stands at (104, 10, 30)
    // in the world.
    resetRoot_->transform().setPosition(Vec3(100, 10, 0));
  }
  rb::Ref<GameRootCtrl> root_;
  rb::GameObject* resetRoot_ = nullptr;
};

TEST_F(SpareBalls, APickupMovesTheRespawnPointAndGivesASpareBallUpToFive) {
  // One ball is added per pickup, and a count of 5 stays at 5 while the rest of the pickup's
  // effects still happen.
  const std::pair<int, int> cases[] = {{0, 1}, {4, 5}, {5, 5}};
  for (auto [before, after] : cases) {
    SCOPED_TRACE(before);
    GameLocalMgr::Instance().saveData().BallNum = before;
    Heard& resets = Listen(EventName::updateResetBall);
    ResetBall* spare = Spare(Vec3(4, 0, 30), 90);
    rb::Ref<rb::GameObject> model = spare->_ball;
    rb::GameObject* base = spare->gameObject();
    rb::Rigidbody* ball = Ball(Vec3(0, 0, 0));
    Steps(1);
    // Unlike a coin, the base stays where it is, so the second touch really enters the same place
    // again; one event, sound and tip must still be all.
    TouchTwice(ball, base);
    EXPECT_EQ(GameLocalMgr::Instance().saveData().BallNum, after);
    EXPECT_NE(Stored("_SaveKey").find("\"BallNum\":" + std::to_string(after)), std::string::npos);
    EXPECT_EQ(resets.payloads.size(), 1u);
    EXPECT_EQ(SoundsPlayed<DidUdivMode>(), std::vector<std::string>{"SpawnPoint"});
    EXPECT_EQ(TipsShown<DidUdivMode>(), std::vector<int>{2});
    // The anchor's world position raised by 0.6; a respawn point taken from local values would
    // lack the 100 and 10 of the root.
    EXPECT_NEAR(glm::distance(root_->_ballStartPos, Vec3(104, 10.6f, 30)), 0, 1e-4f);
    EXPECT_NEAR(root_->_ballStartRot.y, 90, 1e-3f);
    Steps(2);
    EXPECT_FALSE(model);
    EXPECT_FALSE(base->isDestroyMarked());
    TearDown();
    SetUp();
  }
}

TEST_F(SpareBalls, AnEarlierPickupTakenLaterMovesTheRespawnPointBack) {
  ResetBall* early = Spare(Vec3(0, 0, 10), 0);
  ResetBall* late = Spare(Vec3(0, 0, 60), 45);
  rb::Rigidbody* ball = Ball(Vec3(30, 0, 0));
  Steps(1);
  // Taken in reverse track order: the latest touch decides the respawn point, even when it lies
  // further back, and both pickups still give a ball.
  for (ResetBall* spare : {late, early}) {
    ball->transform().setPosition(Touch(spare->gameObject()));
    Steps(1);
  }
  EXPECT_NEAR(glm::distance(root_->_ballStartPos, Vec3(100, 10.6f, 10)), 0, 1e-4f);
  EXPECT_NEAR(root_->_ballStartRot.y, 0, 1e-3f);
  EXPECT_EQ(GameLocalMgr::Instance().saveData().BallNum, 2);
}

TEST_F(SpareBalls, OnlyThePlayerBallTakesIt) {
  ResetBall* spare = Spare(Vec3(0, 0, 10), 0);
  rb::Rigidbody* crate = Ball(Touch(spare->gameObject()), false, "Crate");
  // Retagged before the first step, so the body already inside the trigger differs from a player
  // ball by its tag and name alone.
  crate->gameObject()->setTag("Collision_obstacle");
  Steps(2);
  EXPECT_FALSE(spare->isGet);
  EXPECT_EQ(GameLocalMgr::Instance().saveData().BallNum, 0);
  EXPECT_TRUE(spare->_ball);
}

}  // namespace
}  // namespace track_test
