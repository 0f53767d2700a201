// What the ball does when a contact ends the run, besides stopping every sound and
// sending "gameWin" on the finish. DidUdiv and Tessel widen nothing back: the field of
// view returns to 60 on a win and a death, and a death says "ballDie" and plays
// "Respawn" (Tessel's log names the deadly object first). VozedOvud leaves the lens alone and plays nothing; its "ballDie" carries
// the tag that killed the ball, so that the level root knows a drowning from a break.
#pragma once

#include <string>

#include "base/debugger.h"
#include "gameplay/level_root/mode_services.h"
#include "platform/physics/physics.h"
#include "services/event/event_mgr.h"

struct EndsWithLensReset {
  template <class Ball>
  static void Win(Ball& ball) {
    ball.SetFieldOfView(60);
  }
  template <class Ball>
  static void Die(Ball& ball, const rb::Collision& /*other*/) {
    using M = typename Ball::Mode;
    EventMgr::Instance()->Emit(M::EventNames::ballDie);
    ModeServices<M>::PlaySound(M::SoundNames::respawnBall);
    ball.SetFieldOfView(60);
  }
};

// Tessel's: the log names the deadly object first.
struct EndsWithDeadPanelLog : EndsWithLensReset {
  template <class Ball>
  static void Die(Ball& ball, const rb::Collision& other) {
    Debugger::Log("Dead...........DeadPanelName: " + other.name);
    EndsWithLensReset::Die(ball, other);
  }
};

struct EndsWithKillerTag {
  template <class Ball>
  static void Win(Ball&) {}
  template <class Ball>
  static void Die(Ball&, const rb::Collision& other) {
    using M = typename Ball::Mode;
    EventMgr::Instance()->Emit(M::EventNames::ballDie, std::string(other.tag));
  }
};
