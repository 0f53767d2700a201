// A canvas on a 1080 x 1920 screen, widgets built in code, and frames driven through
// the real input path and the event system.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rb::test {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear();
    Input::SetScreenSize({1080, 1920});
    ui::Install();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
  }
  void TearDown() override { Clear(); }

  // An object with a RectTransform (centre anchors and pivot unless changed).
  static GameObject* Rect(const std::string& name, GameObject* parent, Vec2 position = {0, 0},
                          Vec2 size = {100, 100}) {
    auto* go = GameObject::Create(name, &parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->setAnchoredPosition(position);
    return go;
  }
  // A rectangle that takes the pointer.
  static GameObject* Panel(const std::string& name, GameObject* parent, Vec2 position = {0, 0},
                           Vec2 size = {100, 100}) {
    auto* go = Rect(name, parent, position, size);
    go->AddComponent<Image>();
    return go;
  }

  // One frame with the mouse at a canvas point (origin bottom-left).
  static void Mouse(Vec2 canvasPoint, bool held) {
    InputFrame f;
    f.mousePosition = ui::CanvasToScreen(canvasPoint);
    f.mouseHeld[0] = held;
    Input::Publish(f);
    World::Get().RunFrame(1.0f / 60);
  }
  static void Finger(Vec2 canvasPoint, TouchPhase phase) {
    InputFrame f;
    f.touches.push_back({0, ui::CanvasToScreen(canvasPoint), {0, 0}, phase});
    Input::Publish(f);
    World::Get().RunFrame(1.0f / 60);
  }
  static void Tap(Vec2 canvasPoint) {
    Mouse(canvasPoint, true);
    Mouse(canvasPoint, false);
  }
  // Canvas centre at 9:16.
  static constexpr Vec2 kCentre{540, 960};

  GameObject* canvas = nullptr;

 private:
  static void Clear() {
    World::Get().Reset();
    Input::Reset();
    EventSystem::Reset();
  }
};

}  // namespace rb::test
