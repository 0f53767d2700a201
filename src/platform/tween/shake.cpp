// Shakes: a path of offsets from the start value, one eased segment per move, the
// last one back to zero. Drawn from the game's seeded random numbers when the shake
// starts, so replays shake alike.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/random.h"
#include "platform/tween/engine.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_state.h"

namespace rb::tween {
namespace {

struct ShakeSettings {
  float duration;
  Vec3 strength;
  int vibrato;
  float randomness;
  bool fadeOut;
};

// Direction of move `i` in units of the strength: the strength itself, to the other
// side for odd moves, turned about a random axis across it.
Vec3 MoveDirection(int i, float randomness) {
  const Vec3 along(1.0f);
  Vec3 dir = (i % 2 == 0 ? 1.0f : -1.0f) * along;
  if (randomness > 0) {
    Vec3 across = glm::normalize(glm::cross(along, math::kRight));
    float spin = Random::Range(0.0f, 360.0f);
    float turn = Random::Range(-randomness, randomness);
    Vec3 axis = math::AngleAxis(spin, along) * across;
    dir = math::AngleAxis(turn, axis) * dir;
  }
  return glm::clamp(dir, Vec3(-1.0f), Vec3(1.0f));
}

class ShakeTweener final : public TweenState {
 public:
  ShakeTweener(std::function<Vec3()> getter, std::function<void(Vec3)> setter, ShakeSettings s)
      : getter_(std::move(getter)), setter_(std::move(setter)), s_(s) {
    s_.duration = std::max(0.0f, s_.duration);
    s_.randomness = std::clamp(s_.randomness, 0.0f, 180.0f);
  }

  double CycleDuration() const override { return s_.duration; }

 protected:
  void Startup() override {
    start_ = getter_();
    int moves = std::max(2, static_cast<int>(static_cast<float>(s_.vibrato) * s_.duration));
    // Fading moves get longer, in proportion to their number.
    std::vector<float> lengths(moves);
    float sum = 0;
    for (int i = 0; i < moves; ++i) sum += lengths[i] = s_.fadeOut ? static_cast<float>(i + 1) : 1.0f;
    float at = 0;
    for (int i = 0; i < moves; ++i) {
      at += lengths[i] / sum * s_.duration;
      ends_.push_back(i + 1 < moves ? at : s_.duration);
      float size = s_.fadeOut ? static_cast<float>(moves - 1 - i) / static_cast<float>(moves - 1) : 1.0f;
      offsets_.push_back(i + 1 < moves ? s_.strength * MoveDirection(i, s_.randomness) * size : Vec3(0));
    }
  }

  void Move(double, double to, bool, bool) override {
    auto [loop, time] = Split(to);
    if (Backwards(loop)) time = s_.duration - time;
    size_t i = std::lower_bound(ends_.begin(), ends_.end(), static_cast<float>(time)) - ends_.begin();
    i = std::min(i, ends_.size() - 1);
    float begin = i == 0 ? 0.0f : ends_[i - 1];
    float length = ends_[i] - begin;
    float f = length > 0 ? std::clamp((static_cast<float>(time) - begin) / length, 0.0f, 1.0f) : 1.0f;
    Vec3 from = i == 0 ? Vec3(0) : offsets_[i - 1];
    float e = EaseValue(ease, f, easeShape);
    setter_(start_ + (from * (1 - e) + offsets_[i] * e));
  }

 private:
  std::function<Vec3()> getter_;
  std::function<void(Vec3)> setter_;
  ShakeSettings s_;
  Vec3 start_{0};
  std::vector<float> ends_;    // end time of every move
  std::vector<Vec3> offsets_;  // where every move ends, from the start value
};

}  // namespace

Tween Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration,
            Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  auto state = std::make_shared<ShakeTweener>(std::move(getter), std::move(setter),
                                              ShakeSettings{duration, strength, vibrato, randomness, fadeOut});
  Engine::Get().Add(state);
  return Tween(state);
}

}  // namespace rb::tween
