// Camera moves outside a run, made by the level root: the idle drift toward the ball on
// the main screen, and the shop's sky and ball previews (open, hold, close).
#pragma once

#include <functional>

#include "platform/core/math.h"

namespace rb {
class Transform;
}

// Preview times: opening, closing.
inline constexpr float kPreviewOpenSeconds = 0.5f;
inline constexpr float kPreviewCloseSeconds = 0.7f;
// Turn speeds while a preview holds: the sky orbit (camera root) and the ball spin.
inline constexpr float kSkyOrbitDegreesPerSecond = 5;
inline constexpr float kBallSpinDegreesPerSecond = 20;

// Main screen, every frame: the camera root closes in on the ball by 3 x dt of the
// way; once within 0.1 it stays, and the camera shakes gently (3 s) unless a shake is
// running (`shaking`). `onShakeEnd` runs when a shake ends, also when it is killed (a
// preview opening), so that the next main screen shakes again.
void IdleDrift(rb::Transform& root, rb::Transform& camera, const rb::Vec3& ball, float dt, bool& shaking,
               std::function<void()> onShakeEnd);

// Kills every running tween (an idle shake included), then moves the camera to
// `cameraLocal` and turns the root (the shortest way) to the local Euler angles
// `rootEuler`; `onTurned` runs when the turn ends.
void OpenPreview(rb::Transform& root, rb::Transform& camera, const rb::Vec3& cameraLocal, const rb::Vec3& rootEuler,
                 std::function<void()> onTurned);
// Back to the play pose: camera to `cameraLocal`, root to `rootEuler`.
void ClosePreview(rb::Transform& root, rb::Transform& camera, const rb::Vec3& cameraLocal, const rb::Vec3& rootEuler);

// The shop's ball preview: the camera comes close, (0, 1, -3), and the root turns by
// (0, 110, 0) from the spawn facing `spawnEuler`.
inline const rb::Vec3 kBallPreviewCamera(0, 1, -3);
inline const rb::Vec3 kBallPreviewTurn(0, 110, 0);
inline void OpenBallPreview(rb::Transform& root, rb::Transform& camera, const rb::Vec3& spawnEuler,
                            std::function<void()> onTurned) {
  OpenPreview(root, camera, kBallPreviewCamera, kBallPreviewTurn + spawnEuler, std::move(onTurned));
}

// One frame of a held preview: `node` turns about the vertical axis.
void TurnAboutVertical(rb::Transform& node, float degreesPerSecond, float dt);
