// The on-screen stick, dragged through the real event system: the knob follows the
// pointer within its circle and the direction is a unit vector, or zero at rest.
#include "gameplay/camera/joystick.h"

#include "platform/ui/ui_fixture.h"
#include "services/event/event_mgr.h"

namespace rb::test {
namespace {

class JoystickTest : public UiTest {};

TEST_F(JoystickTest, TheKnobStaysInsideItsCircleAndTheDirectionIsAUnitVector) {
  GameObject* pad = Panel("Stick", canvas, {0, 0}, {400, 400});
  GameObject* knob = Rect("Knob", pad);
  auto* stick = pad->AddComponent<joystick>();
  stick->stick = &knob->transform();
  World::Get().RunFrame(1.0f / 60);
  EXPECT_EQ(stick->cs.get(), canvas->GetComponent<Canvas>());

  struct Case {
    Vec2 offset;  // of the pointer from the stick's centre, canvas units
    Vec2 knob;
  };
  Mouse(kCentre, true);
  for (const Case& c : {Case{{300, 400}, {48, 64}}, Case{{30, 40}, {30, 40}}, Case{{-160, 0}, {-80, 0}}}) {
    Mouse(kCentre + c.offset, true);
    const Vec3 at = knob->transform().localPosition();
    EXPECT_NEAR(at.x, c.knob.x, 1e-3f);
    EXPECT_NEAR(at.y, c.knob.y, 1e-3f);
    EXPECT_NEAR(glm::length(stick->direction()), 1, 1e-5f);
    EXPECT_LE(glm::length(Vec2(at)), stick->max_R + 1e-3f);
  }
  Vec2 heard{1};
  EventMgr::Instance()->AddListener("JoyStick", event_handler(this, "heard", [&](auto&, const std::any& d) {
    heard = *std::any_cast<Vec2>(&d);
  }));
  Mouse(kCentre + Vec2(-160, 0), false);
  EXPECT_EQ(knob->transform().localPosition(), Vec3(0));
  EXPECT_EQ(stick->direction(), Vec2(0));
  Mouse(kCentre, false);
  EXPECT_EQ(heard, Vec2(0)) << "announced every frame";
}

}  // namespace
}  // namespace rb::test
