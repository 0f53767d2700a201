// The rolling loops while the ball touches ground. s is the planar speed |v.x| + |v.z|.
// DidUdiv (and Tessel): a pipe loop and a floor loop; both stop below 5 or off the
// ground, the playing ones take the volume min((s - 5) / 10, 1), and from 5 on the loop
// of the surface touched starts. Leaving a pipe or a floor stops its loop.
// VozedOvud: the floor loop alone, at volume min(s / 10, 1). It starts at 4 and is
// stopped below 4 (or off the ground): a stop below 5 would cut a loop that has just
// started at 4 on every contact step in between. Leaving a floor stops it; leaving a
// pipe only clears the ground.
#pragma once

#include <algorithm>
#include <cmath>

#include "gameplay/level_root/mode_services.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

template <class Ball>
float PlanarSpeed(const Ball& ball) {
  const rb::Vec3 v = ball._rigidbody->velocity();
  return std::abs(v.x) + std::abs(v.z);
}

struct PipeAndFloorLoops {
  template <class Ball>
  static void Stay(Ball& ball, const rb::Collision& other) {
    using M = typename Ball::Mode;
    using C = typename Ball::Traits::Collision;
    using S = typename M::SoundNames;
    const float s = PlanarSpeed(ball);
    if (s < 5 || !ball.isGround) {
      ball.StopLoop(ball.audioPipeIndex, ball.isPlayPipe);
      ball.StopLoop(ball.audioGroundIndex, ball.isPlayGround);
    }
    // Only the loops this controller started: a channel it does not hold belongs to
    // some other sound.
    const float volume = std::min((s - 5) / 10, 1.0f);
    if (ball.isPlayPipe && ball.audioPipeIndex != Ball::kNoSound) ModeServices<M>::ChangeSoundVolume(ball.audioPipeIndex, volume);
    if (ball.isPlayGround && ball.audioGroundIndex != Ball::kNoSound) {
      ModeServices<M>::ChangeSoundVolume(ball.audioGroundIndex, volume);
    }
    if (s >= 5 && ball.isGround) {
      if (!ball.isPlayPipe && other.tag == C::pipe) {
        ball.audioPipeIndex = ModeServices<M>::PlaySound(S::slidePipe, true);
        ball.isPlayPipe = true;
      }
      if (!ball.isPlayGround && other.tag == C::path) {
        ball.audioGroundIndex = ModeServices<M>::PlaySound(S::slidePath, true);
        ball.isPlayGround = true;
      }
    }
  }
  template <class Ball>
  static void Exit(Ball& ball, const rb::Collision& other) {
    using C = typename Ball::Traits::Collision;
    if (other.tag == C::pipe) {
      ball.isGround = false;
      ball.StopLoop(ball.audioPipeIndex, ball.isPlayPipe);
    }
    if (other.tag == C::path) {
      ball.isGround = false;
      ball.StopLoop(ball.audioGroundIndex, ball.isPlayGround);
    }
  }
};

struct FloorLoopOnly {
  static constexpr float kStartSpeed = 4;

  template <class Ball>
  static void Stay(Ball& ball, const rb::Collision& other) {
    using M = typename Ball::Mode;
    using C = typename Ball::Traits::Collision;
    const float s = PlanarSpeed(ball);
    if (s < kStartSpeed || !ball.isGround) ball.StopLoop(ball.audioGroundIndex, ball.isPlayGround);
    if (ball.isPlayGround && ball.audioGroundIndex != Ball::kNoSound) {
      ModeServices<M>::ChangeSoundVolume(ball.audioGroundIndex, std::min(s / 10, 1.0f));
    }
    if (s >= kStartSpeed && ball.isGround && !ball.isPlayGround && other.tag == C::path) {
      ball.audioGroundIndex = ModeServices<M>::PlaySound(M::SoundNames::slidePath, true);
      ball.isPlayGround = true;
    }
  }
  template <class Ball>
  static void Exit(Ball& ball, const rb::Collision& other) {
    using C = typename Ball::Traits::Collision;
    if (other.tag == C::pipe) ball.isGround = false;
    if (other.tag == C::path) {
      ball.isGround = false;
      ball.StopLoop(ball.audioGroundIndex, ball.isPlayGround);
    }
  }
};
