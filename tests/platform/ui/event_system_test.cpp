/*
 * Feeds mouse and touch frames through the input path and checks which object the event system
 * hits and which handlers it calls, in what order. Tests of hits ask EventSystem directly, tests
 * of clicks count Button::onClick, and tests of event order attach PointerLog components that
 * write to one shared log. A gesture is a series of frames, so the tests depend on the order of
 * their Mouse and Finger calls. The table tests rebuild the scene for each row so that no press or
 * hover carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/pointer_events.h"
#include "ui_fixture.h"

namespace rb::test {
namespace {

// One log for all PointerLog components, so the order of events between different objects can be
// checked too. It outlives a test and has to be cleared in SetUp.
std::vector<std::string>& EventLog() {
  static std::vector<std::string> log;
  return log;
}

// Cuts the coordinates to whole numbers. The fixture's screen has one pixel per canvas unit, so
// the logged pixels can be compared with canvas points.
std::string At(Vec2 p) { return "(" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ")"; }

// Takes every pointer event and writes it down, with positions in pixels.
class PointerLog : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  RB_COMPONENT(PointerLog)

 public:
  void OnPointerDown(PointerEventData& d) override { Note("down " + At(d.position)); }
  void OnPointerUp(PointerEventData& d) override { Note("up " + At(d.position)); }
  void OnPointerClick(PointerEventData& d) override { Note("click " + At(d.position)); }
  void OnBeginDrag(PointerEventData& d) override {
    Note("begin " + At(d.position) + " pressed at " + At(d.pressPosition));
  }
  void OnDrag(PointerEventData& d) override { Note("drag " + At(d.position) + " by " + At(d.delta)); }
  void OnEndDrag(PointerEventData& d) override { Note("end " + At(d.position)); }

 private:
  // The object's name goes in front, which tells apart several loggers in one scene.
  void Note(const std::string& what) { EventLog().push_back(name() + " " + what); }
};

// Adds an empty log to the fixture's fresh scene; the table tests call SetUp again for each row.
class EventSystemTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    EventLog().clear();
  }
};

TEST_F(EventSystemTest, TopMostTargetIsHit) {
  struct Case {
    const char* name;
    std::function<void(GameObject* canvas)> build;
    Vec2 point;
    std::string top;  // "" : nothing under the pointer
  };
  // Panels are 100 x 100 around the centre unless given a size, so an offset of 51 is just outside
  // and one of 50 on the edge. The turned bar is 400 x 20: a point 150 above the centre is inside
  // only after the quarter turn, when it reaches 200 up instead of 10.
  const std::vector<Case> cases = {
      {"a later sibling is on top",
       [](GameObject* c) { Panel("A", c); Panel("B", c); }, kCentre, "B"},
      {"a child is above its parent",
       [](GameObject* c) { Panel("C", Panel("P", c)); }, kCentre, "C"},
      {"a later sibling covers an earlier sibling's children",
       [](GameObject* c) { Panel("C", Panel("P", c)); Panel("Q", c); }, kCentre, "Q"},
      {"raycastTarget off is ignored",
       [](GameObject* c) { Panel("A", c); Panel("B", c)->GetComponent<Image>()->raycastTarget = false; },
       kCentre, "A"},
      {"an inactive object is ignored",
       [](GameObject* c) { Panel("A", c); Panel("B", c)->SetActive(false); }, kCentre, "A"},
      {"a disabled image is ignored",
       [](GameObject* c) { Panel("A", c); Panel("B", c)->GetComponent<Image>()->setEnabled(false); },
       kCentre, "A"},
      {"a transparent image still blocks",
       [](GameObject* c) { Panel("A", c); Panel("B", c)->GetComponent<Image>()->color.a = 0; }, kCentre, "B"},
      {"a group that lets the pointer through",
       [](GameObject* c) {
         Panel("A", c);
         auto* group = Rect("Group", c);
         // B would win as the later branch of the tree; with the group not blocking, the pointer
         // falls through to A.
         group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         Panel("B", group);
       },
       kCentre, "A"},
      {"nothing outside every rectangle",
       [](GameObject* c) { Panel("A", c); }, kCentre + Vec2(51, 0), ""},
      {"the edge belongs to the rectangle",
       [](GameObject* c) { Panel("A", c); }, kCentre + Vec2(50, 50), "A"},
      {"a canvas with a higher sorting order is on top",
       [](GameObject* c) {
         // The overlay is built before A, so only the sorting order can put Toast on top.
         auto* overlay = GameObject::Create("Overlay");
         overlay->AddComponent<Canvas>()->sortingOrder = 1;
         Panel("Toast", overlay);
         Panel("A", c);
       },
       kCentre, "Toast"},
      {"a turned widget is hit inside its turned rectangle",
       [](GameObject* c) { Panel("Bar", c, {0, 0}, {400, 20})->transform().setLocalEulerAngles({0, 0, 90}); },
       kCentre + Vec2(0, 150), "Bar"},
  };
  for (const Case& c : cases) {
    // Starts from an empty world and replaces the canvas member, so canvas must be read after this
    // call.
    SetUp();
    c.build(canvas);
    // The hover state is brought up to date by a frame, whereas RaycastAll below is asked
    // directly. All three answers must agree.
    Mouse(c.point, false);
    auto hits = EventSystem::RaycastAll(ui::CanvasToScreen(c.point));
    EXPECT_EQ(hits.empty() ? "" : hits.front().gameObject->name(), c.top) << c.name;
    EXPECT_EQ(EventSystem::IsPointerOverGameObject(), !c.top.empty()) << c.name;
    GameObject* hovered = EventSystem::hoveredObject();
    EXPECT_EQ(hovered ? hovered->name() : "", c.top) << c.name;
  }
}

TEST_F(EventSystemTest, HitsAreOrderedTopMostFirst) {
  Panel("C", Panel("P", canvas));
  Panel("Q", canvas);
  std::vector<std::string> names;
  // The whole stack is returned, not just the winner: Q covers the branch of P, and within that
  // branch the child C comes before its parent.
  for (auto& hit : EventSystem::RaycastAll(ui::CanvasToScreen(kCentre))) names.push_back(hit.gameObject->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Q", "C", "P"}));
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
  // Button B reaches from 250 to 350 above the centre and A only to 50, so they do not overlap,
  // and kAway touches neither.
  const Vec2 kB = kCentre + Vec2(0, 300);
  const Vec2 kAway{100, 100};
  struct Case {
    const char* name;
    std::function<void(GameObject* canvas)> build;
    std::function<void()> act;
    std::map<std::string, int> clicks;
  };
  auto buttons = [](GameObject* c) {
    Panel("A", c)->AddComponent<Button>();
    Panel("B", c, {0, 300})->AddComponent<Button>();
  };
  // An empty map means that no button at all was clicked, since a name gets its entry only with
  // its first click.
  const std::vector<Case> cases = {
      {"press and release on the button", buttons, [] { Tap(kCentre); }, {{"A", 1}}},
      {"held over several frames, moving inside it", buttons,
       [] { Mouse(kCentre, true); Mouse(kCentre + Vec2(30, 0), true); Mouse(kCentre + Vec2(30, 0), false); },
       {{"A", 1}}},
      {"released over another button", buttons,
       [=] { Mouse(kCentre, true); Mouse(kB, true); Mouse(kB, false); }, {}},
      {"pressed elsewhere, released on the button", buttons,
       [=] { Mouse(kAway, true); Mouse(kCentre, true); Mouse(kCentre, false); }, {}},
      {"a click on a label reaches its button",
       [](GameObject* c) {
         auto* a = Panel("A", c, {0, 0}, {300, 100});
         a->AddComponent<Button>();
         // The label covers the middle of the button and takes the hit, but has no click handler,
         // so the click goes up to A.
         Panel("Label", a, {0, 0}, {200, 50});
       },
       [] { Tap(kCentre); }, {{"A", 1}}},
      {"a non-interactable button takes no click and passes none on",
       [](GameObject* c) {
         auto* outer = Panel("Outer", c, {0, 0}, {400, 400});
         outer->AddComponent<Button>();
         // The inner button lies in the middle of the outer one. It must swallow the tap although
         // it is disabled, or the outer button would be clicked by mistake.
         Panel("Inner", outer)->AddComponent<Button>()->interactable = false;
       },
       [] { Tap(kCentre); }, {}},
      {"a group that is not interactable",
       [](GameObject* c) {
         auto* group = Rect("Group", c);
         // The button itself stays interactable; the group above it is what blocks the click.
         group->AddComponent<CanvasGroup>()->interactable = false;
         Panel("A", group)->AddComponent<Button>();
       },
       [] { Tap(kCentre); }, {}},
      {"a hidden button", [](GameObject* c) { Panel("A", c)->AddComponent<Button>(); Panel("Cover", c); },
       [] { Tap(kCentre); }, {}},
      {"touch: began then ended", buttons,
       [] { Finger(kCentre, TouchPhase::Began); Finger(kCentre, TouchPhase::Ended); }, {{"A", 1}}},
      {"touch: began, stationary, ended", buttons,
       [] {
         Finger(kCentre, TouchPhase::Began);
         // A finger that rests for a frame must not lose its press.
         Finger(kCentre, TouchPhase::Stationary);
         Finger(kCentre, TouchPhase::Ended);
       },
       {{"A", 1}}},
      {"touch: cancelled", buttons,
       [] { Finger(kCentre, TouchPhase::Began); Finger(kCentre, TouchPhase::Canceled); }, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    c.build(canvas);
    std::map<std::string, int> clicks;
    for (auto* button : canvas->GetComponentsInChildren<Button>(true)) {
      std::string name = button->name();
      // The name is captured by value because it ends with this turn of the loop, while the
      // counter lives until the row has been checked.
      button->onClick.AddListener([&clicks, name] { ++clicks[name]; });
    }
    c.act();
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

TEST_F(EventSystemTest, DragSequence) {
  Panel("Stick", canvas, {0, 0}, {400, 400})->AddComponent<PointerLog>();
  Mouse(kCentre, true);
  Mouse(kCentre + Vec2(5, 0), true);   // below the drag threshold
  Mouse(kCentre + Vec2(20, 0), true);  // past it
  Mouse(kCentre + Vec2(20, 0), true);  // still
  Mouse(kCentre + Vec2(40, 10), true);
  Mouse(kCentre + Vec2(40, 10), false);
  // The frame that passes the threshold sends both begin and drag, and its drag carries only the
  // movement since the frame before: 20 - 5 = 15. The frame without movement sends nothing. On
  // release the order is up, click, end; the click still comes because the same object took both
  // press and drag.
  EXPECT_EQ(EventLog(), (std::vector<std::string>{
                            "Stick down (540,960)",
                            "Stick begin (560,960) pressed at (540,960)",
                            "Stick drag (560,960) by (15,0)",
                            "Stick drag (580,970) by (20,10)",
                            "Stick up (580,970)",
                            "Stick click (580,970)",
                            "Stick end (580,970)",
                        }));
}

TEST_F(EventSystemTest, DraggingFromAButtonGivesTheDragToTheAreaAndCancelsTheClick) {
  auto* area = Panel("Area", canvas, {0, 0}, {800, 800});
  area->AddComponent<PointerLog>();
  auto* button = Panel("Btn", area)->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Mouse(kCentre, true);
  // 30 units up is still inside the button, which reaches 50, so it is the drag that cancels the
  // click and not leaving the button.
  Mouse(kCentre + Vec2(0, 30), true);
  Mouse(kCentre, false);
  EXPECT_EQ(clicks, 0);
  // The press went to the button, so the area logs neither down nor up. The way back to the centre
  // happens in the release frame and shows only in the position of end, not as another drag.
  EXPECT_EQ(EventLog(), (std::vector<std::string>{
                            "Area begin (540,990) pressed at (540,960)",
                            "Area drag (540,990) by (0,30)",
                            "Area end (540,960)",
                        }));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlingAncestor) {
  auto* outer = Panel("Outer", canvas, {0, 0}, {600, 600});
  outer->AddComponent<PointerLog>();
  // Inner has no image, so it cannot be hit itself; it receives the events only through its child
  // Icon. Outer also handles them but must stay silent.
  auto* inner = Rect("Inner", outer, {0, 0}, {400, 400});
  inner->AddComponent<PointerLog>();
  Panel("Icon", inner);
  Tap(kCentre);
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"Inner down (540,960)", "Inner up (540,960)",
                                                  "Inner click (540,960)"}));
}

TEST_F(EventSystemTest, PointerOverFollowsTheFrameInput) {
  Panel("A", canvas);
  Finger(kCentre, TouchPhase::Began);
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  // The finger is now 300 above the centre, well off the panel. The next frame has no touch, and
  // the mouse position counts again.
  Finger(kCentre + Vec2(0, 300), TouchPhase::Moved);
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
  Mouse(kCentre, false);
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

}  // namespace
}  // namespace rb::test
