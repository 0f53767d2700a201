/*
 * Checks two mouse lookups: the UI target under the pointer within a given canvas, and the object
 * hit by a camera's ray through the pointer. Both tests end with the mouse off every target and
 * expect null.
 */
#include "extras/image/mouse_over_controller.h"

#include <gtest/gtest.h>

#include "platform/physics/physics_fixture.h"
#include "platform/ui/ui_fixture.h"
#include "platform/render/camera.h"

namespace {

class MouseOverUi : public rb::test::UiTest {};

TEST_F(MouseOverUi, TheTopMostTargetOfTheCanvasUnderTheMouse) {
  Panel("Back", canvas, {0, 0}, {400, 400});
  auto* front = Panel("Front", canvas, {0, 0}, {100, 100});
  auto* other = rb::GameObject::Create("Other");
  other->AddComponent<rb::Canvas>();
  Mouse(kCentre, false);
  EXPECT_EQ(MouseOverController::GetOverUI(canvas->GetComponent<rb::Canvas>()), front);
  // The mouse is still over Front, but the lookup is limited to the canvas passed in, and this one
  // has no targets.
  EXPECT_EQ(MouseOverController::GetOverUI(other->GetComponent<rb::Canvas>()), nullptr);
  // An offset of 150 lies beyond Front's half-width of 50 but within Back's 200.
  Mouse(kCentre + rb::Vec2(150, 0), false);
  EXPECT_EQ(MouseOverController::GetOverUI(canvas->GetComponent<rb::Canvas>())->name(), "Back");
  Mouse({10, 10}, false);
  EXPECT_EQ(MouseOverController::GetOverUI(canvas->GetComponent<rb::Canvas>()), nullptr);
}

class MouseOverObject : public rb::physics_test::PhysicsTest {};

TEST_F(MouseOverObject, TheFirstObjectTheRayThroughTheMouseHits) {
  rb::Input::SetScreenSize({540, 960});
  auto* eye = rb::GameObject::Create("Eye");
  auto* camera = eye->AddComponent<rb::Camera>();
  auto* near = rb::physics_test::Object("Near", {0, 0, 5});
  near->AddComponent<rb::BoxCollider>();
  rb::physics_test::Object("Far", {0, 0, 9})->AddComponent<rb::BoxCollider>();
  rb::physics_test::RunSteps(1);
  rb::InputFrame frame;
  // The middle of the 540 x 960 screen, so the ray runs along the camera's axis, where Near stands
  // in front of Far.
  frame.mousePosition = {270, 480};
  rb::Input::Publish(frame);
  EXPECT_EQ(MouseOverController::GetOverObject(camera), near);
  frame.mousePosition = {10, 10};
  rb::Input::Publish(frame);
  EXPECT_EQ(MouseOverController::GetOverObject(camera), nullptr);
}

}  // namespace
