/*
 * Feeds hand-built SDL events to SdlInput and checks the InputFrame that comes out. Handle changes
 * the input's state, and Fill then takes a snapshot of it for one frame. Order therefore matters
 * in these tests: what is handled before a Frame call shows up in that call's result, and one-off
 * reports are gone from the next.
 */
#include <gtest/gtest.h>

#include "platform/render/sdl_input.h"

namespace rb::render {
namespace {

// Used for scaling and flipping: SDL counts y down from the top, InputFrame up from the bottom.
const Vec2 kWindow{540, 960};

SDL_Event Key(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Counts as one frame passing: Fill also uses up one-frame reports such as focusLost, so two calls
// in a row can differ.
InputFrame Frame(SdlInput& input) {
  InputFrame f;
  input.Fill(f);
  return f;
}

TEST(SdlInput, KeysByLowerCaseName) {
  SdlInput input;
  for (SDL_Keycode k : {SDLK_SPACE, SDLK_LEFT, SDLK_w, SDLK_ESCAPE, SDLK_F11}) input.Handle(Key(SDL_KEYDOWN, k), kWindow);
  InputFrame f = Frame(input);
  EXPECT_EQ(f.keysHeld, (std::set<std::string>{"space", "left", "w", "escape", "f11"}));
  input.Handle(Key(SDL_KEYUP, SDLK_LEFT), kWindow);
  input.Handle(Key(SDL_KEYDOWN, SDLK_d), kWindow);
  f = Frame(input);
  EXPECT_EQ(f.keysHeld, (std::set<std::string>{"space", "w", "d", "escape", "f11"}));
  EXPECT_EQ(f.stick, Vec2(0)) << "no pad";
}

TEST(SdlInput, ThePadsStartIsAKeyAndALostFocusIsReportedOnce) {
  SdlInput input;
  SDL_Event start{};
  start.type = SDL_CONTROLLERBUTTONDOWN;
  start.cbutton.button = SDL_CONTROLLER_BUTTON_START;
  input.Handle(start, kWindow);
  // The release comes before the first Fill, yet the press must still appear in that frame.
  start.type = SDL_CONTROLLERBUTTONUP;
  input.Handle(start, kWindow);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.Handle(focus, kWindow);
  InputFrame first = Frame(input);
  EXPECT_EQ(first.keysHeld, (std::set<std::string>{kPadStartKey}));
  EXPECT_TRUE(first.focusLost);
  InputFrame second = Frame(input);
  EXPECT_TRUE(second.keysHeld.empty());
  EXPECT_FALSE(second.focusLost);
}

TEST(SdlInput, QuickPressesLastOneFrame) {
  SdlInput input;
  input.Handle(Key(SDL_KEYDOWN, SDLK_SPACE), kWindow);
  input.Handle(Key(SDL_KEYUP, SDLK_SPACE), kWindow);
  input.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), kWindow);
  input.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20), kWindow);
  InputFrame first = Frame(input);
  EXPECT_EQ(first.keysHeld.count("space"), 1u);
  EXPECT_TRUE(first.mouseHeld[0]);
  InputFrame second = Frame(input);
  EXPECT_TRUE(second.keysHeld.empty());
  EXPECT_FALSE(second.mouseHeld[0]);
}

TEST(SdlInput, MouseButtonsAndPositionFromTheBottomLeft) {
  SdlInput input;
  input.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 0), kWindow);
  InputFrame f = Frame(input);
  // Pixel row 0 of 960 is the top one, so y = 960 - 1 - 0 = 959.
  EXPECT_EQ(f.mousePosition, Vec2(100, 959));
  // Index 0 is the left button, index 1 the right.
  EXPECT_EQ(f.mouseHeld, (std::array<bool, 3>{false, true, false}));
}

TEST(SdlInput, FirstTouchWithItsPhases) {
  SdlInput input;
  input.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), kWindow);
  input.Handle(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), kWindow);  // a second finger is ignored
  struct Step {
    std::vector<SDL_Event> events;
    TouchPhase phase;
    Vec2 position, delta;
  };
  // One step is one frame. The first has no events because finger 7 went down above: x = 0.5 * 540
  // = 270 and y = 960 - 0.25 * 960 = 720. Deltas are taken from the previous frame, so the lift at
  // 0.5 gives 480 - 720 = -240.
  const std::vector<Step> steps = {
      {{}, TouchPhase::Began, {270, 720}, {0, 0}},
      {{Finger(SDL_FINGERMOTION, 7, 0.6f, 0.25f)}, TouchPhase::Moved, {324, 720}, {54, 0}},
      {{Finger(SDL_FINGERMOTION, 8, 0.9f, 0.9f)}, TouchPhase::Stationary, {324, 720}, {0, 0}},
      {{Finger(SDL_FINGERUP, 7, 0.6f, 0.5f)}, TouchPhase::Ended, {324, 480}, {0, -240}},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    for (const SDL_Event& e : steps[i].events) input.Handle(e, kWindow);
    InputFrame f = Frame(input);
    ASSERT_EQ(f.touches.size(), 1u) << "step " << i;
    EXPECT_EQ(f.touches[0].phase, steps[i].phase) << "step " << i;
    EXPECT_NEAR(glm::distance(f.touches[0].position, steps[i].position), 0, 1e-3f) << "step " << i;
    EXPECT_NEAR(glm::distance(f.touches[0].deltaPosition, steps[i].delta), 0, 1e-3f) << "step " << i;
  }
  EXPECT_TRUE(Frame(input).touches.empty());
}

TEST(SdlInput, TouchLiftedInItsFirstFrameEndsInTheNext) {
  SdlInput input;
  input.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), kWindow);
  input.Handle(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f), kWindow);
  // The lift is held back for one Fill so that both Began and Ended are seen. at(0) throws on an
  // empty list, so a missing touch fails the test.
  EXPECT_EQ(Frame(input).touches.at(0).phase, TouchPhase::Began);
  EXPECT_EQ(Frame(input).touches.at(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Frame(input).touches.empty());
}

}  // namespace
}  // namespace rb::render
