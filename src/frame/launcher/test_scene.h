// The component of each mode's test scene: shows the SDK's more-games widget (with
// adverts on) and goes back to the first scene of the build on its button.
#pragma once

#include "platform/scene/component.h"

class TestSceneBase : public rb::Behaviour {
 public:
  // The button's handler, bound in the scene by click message.
  void onBtnClickListener();

 protected:
  void Awake() override;
};

class TestScene final : public TestSceneBase {
  RB_COMPONENT(TestScene)
};
class TestScene_VozedOvud final : public TestSceneBase {
  RB_COMPONENT(TestScene_VozedOvud)
};
class TestScene_Tessel final : public TestSceneBase {
  RB_COMPONENT(TestScene_Tessel)
};
