/*
 * Tests the widgets both as built from layout JSON and as built in code. Layouts go through
 * BuildTemplate and Instantiate, while pointer and key input goes through published frames, so a
 * click or a typed character takes the path from Input over the event system to the widget's
 * listeners. Each test reads the resulting state of the components or the values its listeners
 * collected.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/scene/registry.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace rb::test {
namespace {

// Counts the click messages a layout binds to it.
class UiMessageSink : public Behaviour {
  RB_COMPONENT(UiMessageSink)

 public:
  int received = 0;

 protected:
  // The name has to equal the button's clickMessage in the layout. The lambda counts in the
  // instance whose Awake ran, so each copy has its own count.
  void Awake() override { RegisterMessage("Btn_DidUdiv", [this](const std::string&) { ++received; }); }
};
// Lets the layout name this type in its "components" list.
RB_REGISTER_COMPONENT(UiMessageSink);

using Widgets = UiTest;

TEST_F(Widgets, LayoutFilesBuildEveryWidget) {
  // References between widgets are paths that start below the layout's root: "Slider/Fill" is
  // written on the Slider object itself, not as "Fill".
  const GameObject* layout = BuildTemplate(nlohmann::json::parse(R"({
    "name": "UI_Launcher",
    "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "CanvasGroup", "alpha": 0.5},
      {"type": "UiMessageSink"}],
    "children": [
      {"name": "Btn_DidUdiv", "components": [
        {"type": "RectTransform", "sizeDelta": [300, 120]},
        {"type": "Image", "sprite": "UGUI/UI_Images/Btn", "fillMethod": "Radial360", "fillOrigin": 2,
         "fillAmount": 1.5, "color": "#FF000080"},
        {"type": "Button", "clickMessage": "Btn_DidUdiv", "clickTarget": "", "pressedColor": [0.5, 0.5, 0.5]}]},
      {"name": "Slider", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 400], "sizeDelta": [400, 40]},
        {"type": "Slider", "value": 0.25, "fillRect": "Slider/Fill"}],
       "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
      {"name": "Level", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, -400], "sizeDelta": [400, 80]},
        {"type": "Image"},
        {"type": "InputField", "text": "7", "textComponent": "Level/Text"}],
       "children": [{"name": "Text", "components": [
         {"type": "RectTransform"},
         {"type": "Text", "fontSize": 40, "alignment": "MiddleCenter", "raycastTarget": false}]}]}
    ]})"),
                                           "launcher layout");
  GameObject* screen = Instantiate(layout, &canvas->transform());
  auto* image = screen->transform().Find("Btn_DidUdiv")->gameObject()->GetComponent<Image>();
  EXPECT_EQ(image->sprite, "UGUI/UI_Images/Btn");
  EXPECT_EQ(image->fillMethod, FillMethod::Radial360);
  EXPECT_EQ(image->fillOrigin, 2);
  // The layout asks for 1.5, which is clamped to a full image.
  EXPECT_EQ(image->fillAmount(), 1.0f);
  // The last two hex digits of the colour are alpha: 80 is 128 of 255.
  EXPECT_NEAR(image->color.a, 128 / 255.0f, 1e-6f);
  auto* slider = screen->transform().Find("Slider")->gameObject()->GetComponent<Slider>();
  EXPECT_EQ(slider->value(), 0.25f);
  // The slider shows its value by moving the fill's right anchor: a quarter of the range is 0.25
  // of the width.
  EXPECT_EQ(slider->fillRect->anchorMax, Vec2(0.25f, 1));
  auto* field = screen->transform().Find("Level")->gameObject()->GetComponent<InputField>();
  EXPECT_EQ(field->textComponent->text, "7");
  EXPECT_EQ(field->textComponent->alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(screen->GetComponent<CanvasGroup>()->alpha, 0.5f);

  // The layout-bound click reaches the copy's own handler.
  Tap(kCentre);
  EXPECT_EQ(screen->GetComponent<UiMessageSink>()->received, 1);
}

TEST_F(Widgets, AnUnknownEnumerationNameIsADataError) {
  try {
    BuildTemplate(nlohmann::json::parse(
                      R"({"name": "X", "components": [{"type": "Image", "fillMethod": "Radial90"}]})"),
                  "bad layout");
    FAIL() << "no error";
  } catch (const DataError& e) {
    // The error must name both the field and the bad value, so that a layout author can find the
    // entry.
    EXPECT_NE(std::string(e.what()).find("fillMethod': unknown value 'Radial90'"), std::string::npos) << e.what();
  }
}

TEST_F(Widgets, SliderClampsAndReportsChanges) {
  auto* go = Rect("Slider_progress", canvas, {0, 0}, {400, 40});
  auto* fill = Rect("Fill", go)->GetComponent<RectTransform>();
  // With no size of its own the fill's width comes from its anchors alone, which makes the width
  // check below exact: 0.25 of 400 is 100.
  fill->sizeDelta = {0, 0};
  auto* slider = go->AddComponent<Slider>();
  slider->fillRect = fill;
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // 1000 / 800 is 1.25, which is clamped before it is stored and reported, so listeners see 1.
  slider->setValue(1000.0f / 800);  // coins over price: the bar is full
  slider->setValue(1.0f);           // no change
  slider->setValue(0.25f);
  EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.25f}));
  EXPECT_EQ(fill->rect().width, 100);
  slider->minValue = 10;
  slider->maxValue = 20;
  // Halfway between the new limits: (15 - 10) / (20 - 10) = 0.5.
  slider->setValue(15);
  EXPECT_EQ(slider->normalizedValue(), 0.5f);
}

class InputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    // Must come first: it creates the canvas that the field is parented to.
    UiTest::SetUp();
    auto* go = Panel("Level", canvas, {0, 0}, {400, 80});
    field = go->AddComponent<InputField>();
    field->textComponent = Rect("Text", go)->AddComponent<Text>();
    field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
  }
  // Each key is held for one frame and released for the next, so that every entry counts as a new
  // press, even when a key repeats.
  static void Keys(const std::vector<std::string>& presses) {
    for (const std::string& key : presses) {
      InputFrame down;
      down.keysHeld = {key};
      Input::Publish(down);
      World::Get().RunFrame(1.0f / 60);
      Input::Publish(InputFrame{});
      World::Get().RunFrame(1.0f / 60);
    }
  }
  InputField* field = nullptr;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingAfterATapUntilReturn) {
  Keys({"4"});  // not focused: ignored
  Tap(kCentre);
  EXPECT_TRUE(field->isFocused());
  // Backspace removes the 2, space adds a blank and f11 adds nothing, which leaves "-47 ".
  Keys({"-", "4", "2", "backspace", "7", "space", "f11"});
  EXPECT_EQ(field->text(), "-47 ");
  EXPECT_EQ(field->textComponent->text, "-47 ");
  Keys({"return"});
  EXPECT_FALSE(field->isFocused());
  Keys({"9"});
  // One entry proves that return ended the edit once and that the later 9 neither reopened nor
  // changed it.
  EXPECT_EQ(ended, (std::vector<std::string>{"-47 "}));
  EXPECT_EQ(field->text(), "-47 ");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
  Tap(kCentre);
  Keys({"1"});
  // The field spans 340 to 740 across and 920 to 1000 up, so this point is outside it.
  Tap({100, 100});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"1"}));
  Tap(kCentre);  // the field takes the keyboard again
  EXPECT_TRUE(field->isFocused());
}

TEST_F(InputFieldTest, LimitAndInteractableSwitch) {
  field->characterLimit = 2;
  Tap(kCentre);
  // The third character exceeds the limit and is dropped; the first two stay.
  Keys({"1", "2", "3"});
  EXPECT_EQ(field->text(), "12");
  // Takes the focus away first, so the last check shows that the tap gave none.
  Tap({100, 100});
  field->interactable = false;
  Tap(kCentre);
  EXPECT_FALSE(field->isFocused());
}

TEST_F(Widgets, ListenersAreRunTimeState) {
  auto* go = Panel("Btn", canvas);
  auto* button = go->AddComponent<Button>();
  int clicks = 0;
  // The first press adds 1 and swaps the listener; the new one must wait for the second press,
  // which adds 10. Running it within the first press would give 21.
  button->onClick.AddListener([&] {
    ++clicks;
    button->onClick.RemoveAllListeners();  // a listener may clear the list it runs from
    button->onClick.AddListener([&] { clicks += 10; });
  });
  GameObject* copy = Instantiate(go, &canvas->transform());
  // Copying an object leaves behind the listeners added in code.
  EXPECT_EQ(copy->GetComponent<Button>()->onClick.listenerCount(), 0u);
  button->Press();
  button->Press();
  EXPECT_EQ(clicks, 11);
}

}  // namespace
}  // namespace rb::test
