/*
 * Moves a camera rig in two ways: a per-frame drift to the ball that ends in a shake, and tweens
 * into and out of a preview. The caller keeps the shaking flag and supplies the poses.
 */
#include "gameplay/camera/menu_camera.h"

#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"

void IdleDrift(rb::Transform& root, rb::Transform& camera, const rb::Vec3& ball, float dt, bool& shaking,
               std::function<void()> onShakeEnd) {
  const rb::Vec3 at = root.position();
  if (glm::distance(at, ball) >= 0.1f) {
    root.setPosition(rb::math::Lerp(at, ball, 3 * dt));
    return;
  }
  if (shaking) return;
  // Set before the tween starts, so later frames do not stack a second shake.
  shaking = true;
  rb::tween::ShakePosition(camera, 3, rb::Vec3(0, 0.2f, 0), 0, 0, true).OnKill(std::move(onShakeEnd));
}

void OpenPreview(rb::Transform& root, rb::Transform& camera, const rb::Vec3& cameraLocal, const rb::Vec3& rootEuler,
                 std::function<void()> onTurned) {
  // Ends running tweens first, an idle shake included, so none pulls the camera against the moves
  // below.
  rb::tween::KillAll();
  rb::tween::LocalMove(camera, cameraLocal, kPreviewOpenSeconds);
  rb::tween::LocalRotate(root, rootEuler, kPreviewOpenSeconds).OnComplete(std::move(onTurned));
}

void ClosePreview(rb::Transform& root, rb::Transform& camera, const rb::Vec3& cameraLocal, const rb::Vec3& rootEuler) {
  rb::tween::LocalMove(camera, cameraLocal, kPreviewCloseSeconds);
  rb::tween::LocalRotate(root, rootEuler, kPreviewCloseSeconds);
}

void TurnAboutVertical(rb::Transform& node, float degreesPerSecond, float dt) {
  node.Rotate(rb::Vec3(0, degreesPerSecond * dt, 0));
}
