/*
 * Builds each product's launcher scene from its shipped file and checks that the layout fits the
 * screen's code. Loading must log no warning or error, and each button found must name a message
 * that its target's My_UI_Main handles, so a renamed handler or a broken binding fails here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "launcher_test_support.h"
#include "platform/scene/transform.h"

namespace launcher_test {
namespace {

struct SceneCase {
  const char* scene;
  CurGame product;
};

class LauncherSceneTest : public LauncherTest, public ::testing::WithParamInterface<SceneCase> {};

// Every member the screen needs is assigned and every button reaches a handler.
TEST_P(LauncherSceneTest, TheLayoutIsBoundToTheScreen) {
  MyGamemanager::curGame = GetParam().product;
  rb::LoadSceneFile(GetParam().scene, rb::World::Get().CreateScene(GetParam().scene));
  // The streamed front() is evaluated only when the check fails, and then the list has an entry.
  EXPECT_TRUE(problems.empty()) << problems.front();
  rb::GameObject* object = rb::GameObject::Find("Canvas/My_UI_Main");
  ASSERT_NE(object, nullptr);
  auto* screen = object->GetComponent<My_UI_Main>();
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(rb::GameObject::Find("NxUtilsPar"), nullptr);
  // The store was cleared in SetUp, so the label shows the level of a new record.
  EXPECT_EQ(screen->didUdivLevelTex->text, "1/100");

  auto buttons = object->GetComponentsInChildren<rb::Button>(true);
  EXPECT_GE(buttons.size(), 8u);
  for (const rb::Button* button : buttons) {
    // A button without a target sends its message to its own object.
    const rb::GameObject* target = button->clickTarget ? button->clickTarget.get() : button->gameObject();
    const auto* handler = target->GetComponent<My_UI_Main>();
    EXPECT_TRUE(handler && handler->HasMessage(button->clickMessage))
        << button->name() << ": no handler for '" << button->clickMessage << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(Products, LauncherSceneTest,
                         ::testing::Values(SceneCase{"SceneMain_Dasher", CurGame::MarshDasher},
                                           SceneCase{"SceneMain_Fenn", CurGame::Fennling}));

}  // namespace
}  // namespace launcher_test
