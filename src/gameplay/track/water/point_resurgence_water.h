// A checkpoint: the player ball passing it moves the respawn point here (half a metre
// up, facing as the checkpoint), once. No sound, no spare ball. It works once the
// level root has armed it at run start (`_gameRootCtrl`, a level root with a spawn
// pose); before that a touch leaves it untaken.
#pragma once

#include "platform/scene/component.h"

class Point_Resurgence_Water final : public rb::Behaviour {
  RB_COMPONENT(Point_Resurgence_Water)

 public:
  static constexpr float kSpawnHeight = 0.5f;

  bool _isEat = false;
  rb::Ref<rb::Behaviour> _gameRootCtrl;  // a LevelRun

 protected:
  void OnTriggerEnter(const rb::Collision& other) override;
};
