// Shared set-up of the tween tests: a clean engine and a float driven through a getter
// and a setter that counts its calls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace rb::test {

struct TweenedFloat {
  float value = 0;
  int sets = 0;
  std::function<float()> getter() {
    return [this] { return value; };
  }
  std::function<void(float)> setter() {
    return [this](float v) {
      value = v;
      ++sets;
    };
  }
  Tween To(float end, float duration) { return tween::To(getter(), setter(), end, duration); }
};

// An object whose end of life the test decides.
class TweenTarget : public Object {
 public:
  void Destroy() { EndLife(); }
};

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tween::KillAll();
    tween::Update(0, 0);
  }
  void TearDown() override { tween::KillAll(); }
  static void Step(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) tween::Update(dt, dt);
  }
  std::vector<std::string> log;
  std::function<void()> Note(std::string text) {
    return [this, text] { log.push_back(text); };
  }
};

}  // namespace rb::test
