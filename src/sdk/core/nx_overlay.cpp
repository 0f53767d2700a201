/*
 * Builds the canvas once, keeps it across scene loads, and returns a pointer whose reference the
 * function holds.
 */
#include "sdk/core/nx_overlay.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"

rb::GameObject* NxOverlay::Canvas() {
  static rb::Ref<rb::GameObject> canvas;
  if (!canvas) {
    rb::GameObject* node = rb::GameObject::Create("NxCanvas");
    rb::DontDestroyOnLoad(node);
    node->AddComponent<rb::Canvas>()->sortingOrder = kSortingOrder;
    canvas = node;
  }
  return canvas.get();
}
