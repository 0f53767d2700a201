/*
 * Simulates particles on the CPU: Play starts a cycle with a burst, and each Simulate moves the
 * living, drops the expired, then emits what the stream and the cycle's end call for. Stop and the
 * end of a cycle that does not loop just end emission, so particles already out finish their life.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/render/component_list.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

namespace rb {

RB_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Fields(FieldVisitor& v) {
  v.Field("count", count);
  v.Field("rate", rate);
  v.Field("duration", duration);
  v.Field("loop", loop);
  v.Field("playOnAwake", playOnAwake);
  v.Field("lifetime", lifetime);
  v.Field("speed", speed);
  v.Field("spread", spread);
  v.Field("size", size);
  v.Field("startColor", startColor);
  v.Field("endColor", endColor);
  v.Field("gravity", gravity);
  v.Field("texture", texture);
}

void ParticleSystem::Awake() {
  render::ComponentList<ParticleSystem>::Add(this);
  // Each effect its own sequence, the same from run to run.
  static unsigned effects = 0;
  random_.seed(++effects);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
  emitting_ = true;
  cycleTime_ = 0;
  streamDebt_ = 0;
  Emit(count);
}

void ParticleSystem::Stop() { emitting_ = false; }

Color ParticleSystem::ColorOf(const Particle& p) const {
  // A lifetime of zero would divide by zero; such particles take the end colour.
  float t = lifetime > 0 ? math::Clamp01(p.age / lifetime) : 1.0f;
  auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(startColor.r, endColor.r), mix(startColor.g, endColor.g), mix(startColor.b, endColor.b),
          mix(startColor.a, endColor.a)};
}

float ParticleSystem::Random01() { return std::uniform_real_distribution<float>(0, 1)(random_); }

void ParticleSystem::Emit(int n) {
  const Transform& t = transform();
  const Vec3 origin = t.position();
  const Quat turn = t.rotation();
  // Directions spread evenly over the cap of `spread` degrees around +y.
  const float minCos = std::cos(math::Clamp(spread, 0, 180) * math::kDeg2Rad);
  for (int i = 0; i < n; ++i) {
    // Equal steps in the cosine cover equal areas of a sphere, which makes the spread even. At 180
    // degrees minCos is -1 and cosA covers 1 to -1; at 0 it stays 1, straight along +y.
    float cosA = 1 - Random01() * (1 - minCos);
    float sinA = std::sqrt(std::max(0.0f, 1 - cosA * cosA));
    float around = Random01() * 2 * math::kPi;
    Vec3 local{sinA * std::cos(around), cosA, sinA * std::sin(around)};
    particles_.push_back({origin, turn * local * speed, 0});
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  const Vec3 fall{0, -gravity * dt, 0};
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += fall;
    p.position += p.velocity * dt;
  }
  // Done before emitting, so new particles start at age 0 and first move on the next step.
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  if (!emitting_) return;

  cycleTime_ += dt;
  streamDebt_ += rate * dt;
  // The fraction is carried over: at rate 50 and dt 0.03 the debt is 1.5, so one particle leaves
  // and 0.5 remains; the next step reaches 2 and emits two.
  int stream = static_cast<int>(streamDebt_);
  streamDebt_ -= static_cast<float>(stream);
  Emit(stream);
  if (cycleTime_ >= duration) {
    if (loop) {
      // A long step gives one burst however many cycles it spans: with duration 1, a time of 2.3
      // becomes 0.3. The lower bound keeps fmod from dividing by zero.
      cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
      Emit(count);
    } else {
      emitting_ = false;
    }
  }
}

}  // namespace rb
