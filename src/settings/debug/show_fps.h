// The frame-rate meter in the bottom-left corner: frames counted over half-second
// periods of real (wall-clock) time, shown as "FPS:59.88".
#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class show_fps : public rb::Behaviour {
  RB_COMPONENT(show_fps)

 public:
  struct TextStyle {
    float fontSize = 15;
    rb::Color color = rb::Color::White();
  };

  float time_delta = 0.5f;
  double prev_time = 0;
  float fps = 0;
  int i_frames = 0;
  TextStyle style;

  // The meter's steps at real time `now` (seconds since start-up).
  void BeginPeriod(double now) { prev_time = now; }
  void CountFrame(double now);
  std::string Text() const;
  void OnGUI();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  int guiPass_ = 0;
};
