// The VozedOvud gameplay tests' scene (ModeTest): the built content with the water
// level fixtures as its levels (WaterContent), and its game root built as the preload
// procedure builds it. Screens are not opened: the level root's requests are collected.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/autopilot/autopilot.h"
#include "gameplay/ball/ball_controller.h"
#include "gameplay/level_root/game_root_ctrl_water.h"
#include "gameplay/level_root/mode_services.h"
#include "gameplay/gameplay_test.h"
#include "platform/app/app.h"
#include "platform/app/modules.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/store_test_support.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "services/common/common_water.h"
#include "services/event/event_mgr.h"
#include "services/resources/page_cache.h"
#include "services/save/game_local_mgr.h"

namespace gameplay_test {

class WaterTest : public ModeTest<VozedOvudMode, WaterContent> {
 protected:
  using Root = GameRootCtrl_Water;

  // The pages loaded from another test's content root are not this one's.
  void SetUp() override {
    PageCache::ResetForTests();
    ModeTest::SetUp();
  }
  void TearDown() override {
    ModeTest::TearDown();
    PageCache::ResetForTests();
  }

  // The game root on level 1 after its first frame, and a run started on it.
  Root* StartRun() {
    rb::GameObject* object = ModeServices<VozedOvudMode>::InstantiateCached("GameRoot");
    root_ = object->AddComponent<Root>();
    RunFrames(1);
    common().isIdle = true;
    EventMgr::Instance()->Emit("addLevelReset");
    common().isGame = true;
    RunFrames(40);  // past the controller's start-up
    return root_;
  }

  rb::Rigidbody* Body() { return root_->runBall(); }
  float Radius() { return root_->_playerBall->gameObject()->GetComponent<rb::SphereCollider>()->radius(); }
  BallController_Water* Controller() { return root_->_playerBall->gameObject()->GetComponent<BallController_Water>(); }
  // Puts the ball at rest just above a node of the level.
  void DropOnto(const char* path) {
    const rb::Vec3 at = root_->_curLevel->transform().Find(path)->position() + rb::Vec3(0, 1.2f, 0);
    Body()->setVelocity(rb::Vec3(0));
    root_->_playerBall->setPosition(at);
  }

  Root* root_ = nullptr;
};

}  // namespace gameplay_test
