// The sounds of a contact beginning. DidUdiv (and Tessel): an obstacle hit at speed 10
// or more clanks, and a real speed drop (lastMagnitude - speed >= hitVelocity) on a
// floor, pipe or wall (Tessel has no walls) plays "Collision Floor" with the impact effect at the contact,
// 0.2 toward the ball's centre. VozedOvud: such a drop on a pipe, floor, wall or
// obstacle plays its knock alone.
#pragma once

#include "gameplay/ball/contact_rule.h"
#include "gameplay/level_root/effect_instance.h"
#include "gameplay/level_root/mode_services.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

struct ImpactWithEffect {
  template <class Ball>
  static void Play(Ball& ball, const rb::Collision& other, float speed) {
    using M = typename Ball::Mode;
    using C = typename Ball::Traits::Collision;
    using S = typename M::SoundNames;
    if (speed >= 10 && other.tag == C::obstacle) ModeServices<M>::PlaySound(S::obstacle);
    if (ball.lastMagnitude - speed < ball.hitVelocity || !IsImpactSurface<C>(other.tag)) return;
    ModeServices<M>::PlaySound(S::ballcollision);
    if (!other.contacts.empty()) {
      const rb::Vec3 at = rb::math::MoveTowards(other.contacts.front().point, ball._rigidbody->position(), 0.2f);
      PlayEffectAt(ball.Particle_Collision.get(), at);
    }
  }
};

struct KnockOnly {
  template <class Ball>
  static void Play(Ball& ball, const rb::Collision& other, float speed) {
    using M = typename Ball::Mode;
    using C = typename Ball::Traits::Collision;
    const bool struck = other.tag == C::pipe || other.tag == C::path || other.tag == C::wall || other.tag == C::obstacle;
    if (struck && ball.lastMagnitude - speed >= ball.hitVelocity) ModeServices<M>::PlaySound(M::SoundNames::obstacle);
  }
};
