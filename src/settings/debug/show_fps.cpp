/*
 * Measures the frame rate and draws it as a label. Start opens the first period, Update counts a
 * frame each time, and OnGUI shows the last finished result, which is 0 until one period has
 * passed.
 */
#include "settings/debug/show_fps.h"

#include <cstdio>

#include "platform/core/time.h"
#include "platform/debug_gui/debug_gui.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(show_fps);

void show_fps::CountFrame(double now) {
  ++i_frames;
  if (now >= prev_time + time_delta) {
    // Divides by the time that really passed, not by time_delta: 30 frames in 0.501 s give 59.88.
    fps = static_cast<float>(i_frames / (now - prev_time));
    prev_time = now;
    i_frames = 0;
  }
}

std::string show_fps::Text() const {
  char text[32];
  std::snprintf(text, sizeof text, "FPS:%.2f", fps);
  return text;
}

void show_fps::OnGUI() {
  const float screenHeight = rb::Input::screenSize().y;
  rb::debug_gui::Label({0, screenHeight - 20, 200, 200}, Text(), style.fontSize, style.color);
}

void show_fps::Awake() { rb::Time::setTargetFrameRate(60); }

// Without this the first period would reach back to time 0 and include the start-up.
void show_fps::Start() { BeginPeriod(rb::Time::realtimeSinceStartup()); }

void show_fps::OnEnable() {
  guiPass_ = rb::debug_gui::AddPass([this] { OnGUI(); });
}

void show_fps::Update() { CountFrame(rb::Time::realtimeSinceStartup()); }

void show_fps::OnDisable() { rb::debug_gui::RemovePass(guiPass_); }
