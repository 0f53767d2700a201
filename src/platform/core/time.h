// Frame time of the runtime. The frame loop writes it once per frame; everyone reads.
#pragma once

#include <cstdint>

namespace rb {

namespace detail {
struct TimeState {
  float deltaTime = 0, unscaledDeltaTime = 0, time = 0, unscaledTime = 0;
  float timeScale = 1, fixedDeltaTime = 0.02f;
  std::int64_t frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
};
}  // namespace detail

class Time {
 public:
  // Scaled time of this frame (unscaled x time scale).
  // Inside fixed-step hooks this is the fixed step.
  static float deltaTime() { return s_.inFixedStep ? s_.fixedDeltaTime : s_.deltaTime; }
  static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
  // Scaled and unscaled time since the first frame.
  static float time() { return s_.time; }
  static float unscaledTime() { return s_.unscaledTime; }
  static float timeScale() { return s_.timeScale; }
  // Negative values are treated as 0.
  static void setTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
  // The fixed physics step, 0.02 s.
  static float fixedDeltaTime() { return s_.fixedDeltaTime; }
  static std::int64_t frameCount() { return s_.frameCount; }
  static int targetFrameRate() { return s_.targetFrameRate; }
  static void setTargetFrameRate(int fps) { s_.targetFrameRate = fps; }
  // Wall time since process start, independent of the frame loop.
  static double realtimeSinceStartup();

  // Frame loop only: advances the clocks by one frame of `unscaled` seconds.
  static void BeginFrame(float unscaled);
  // Frame loop only: marks the fixed-step stage.
  static void SetInFixedStep(bool on) { s_.inFixedStep = on; }
  // Tests and scene resets: back to the values at process start.
  static void Reset();

 private:

  static inline detail::TimeState s_{};
};

}  // namespace rb
