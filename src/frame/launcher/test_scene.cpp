/*
 * Gives the three test scene components one shared behaviour: Awake binds the button's message,
 * and the click loads the scene with build index 0.
 */
#include "frame/launcher/test_scene.h"

#include "base/my_gamemanager.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "sdk/ad/nx_ad_parame.h"
#include "sdk/core/nx_utils.h"

RB_REGISTER_COMPONENT(TestScene);
RB_REGISTER_COMPONENT(TestScene_VozedOvud);
RB_REGISTER_COMPONENT(TestScene_Tessel);

void TestSceneBase::Awake() {
  RegisterMessage("onBtnClickListener", [this](const std::string&) { onBtnClickListener(); });
  // Adverts being off skips the widget alone; the button is already bound.
  if (MyGamemanager::isOpenAd) NxUtils::showMoreGamesWidget(NxAdParame(gameObject(), 0, 400, -1, -1, 0.8f));
}

void TestSceneBase::onBtnClickListener() { rb::SceneManager::LoadScene(0); }
