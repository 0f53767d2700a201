/*
 * Advances the shared frame clocks and measures wall time on a steady clock, which changes to the
 * system time do not move.
 */
#include "platform/core/time.h"

#include <chrono>

namespace rb {
namespace {
const auto kProcessStart = std::chrono::steady_clock::now();
}

double Time::realtimeSinceStartup() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

void Time::BeginFrame(float unscaled) {
  s_.unscaledDeltaTime = unscaled;
  // At time scale 0.5 a 0.02 s frame adds 0.01 to time and 0.02 to unscaledTime.
  s_.deltaTime = unscaled * s_.timeScale;
  s_.unscaledTime += unscaled;
  s_.time += s_.deltaTime;
  ++s_.frameCount;
}

void Time::Reset() { s_ = detail::TimeState{}; }

}  // namespace rb
