// Simple particle effects played at a point: a burst at the start of each cycle, an
// optional steady stream during it, cycles repeating when looping. Particles live in
// world space (moving the effect leaves the ones already out where they are), are
// simulated on the CPU in scaled time and drawn as camera-facing squares.
//
// The effect keeps its own random numbers, so effects never change the game's draws.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0;
};

class ParticleSystem final : public Component {
  RB_COMPONENT(ParticleSystem)

 public:
  int count = 20;        // burst at the start of each cycle
  float rate = 0;        // particles per second during a cycle, besides the burst
  float duration = 1;    // seconds of one cycle
  bool loop = false;
  bool playOnAwake = false;
  float lifetime = 1;    // seconds
  float speed = 3;       // metres per second at birth
  float spread = 180;    // degrees from the object's +y; 180: every direction
  float size = 0.25f;    // metres
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  float gravity = 0;     // metres per second squared, downward
  // Resource path of the particle's picture; empty: a soft round dot.
  std::string texture;

  void Fields(FieldVisitor& v) override;

  // Starts a new cycle from the object's current position (particles still out stay).
  void Play();
  // Ends the emission; the particles out live their life.
  void Stop();
  // Removes every particle.
  void Clear() { particles_.clear(); }
  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  Color ColorOf(const Particle& p) const;

  // Advances by `dt` seconds (the frame's scaled time in Update).
  void Simulate(float dt);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Emit(int n);
  float Random01();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float streamDebt_ = 0;  // particles owed by the stream, carried between frames
  std::minstd_rand random_{std::minstd_rand::default_seed};
};

}  // namespace rb
