/*
 * Shows one short tip and then removes its own screen. Awake binds the text and the image; Start
 * reads curType once, picks the sprite and the flight, and hands over to FlyUp or DestroyAfter,
 * which ends the screen. A curType set after Start therefore has no effect.
 */
#include "services/screen_kit/ui_tips_ctrl.h"

#include <optional>
#include <string>

#include "platform/scene/registry.h"
#include "platform/tween/transform_tweens.h"
#include "services/localization/localization_mgr.h"

template <class M>
void UI_Tips_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  TipsText = this->template ViewComponent<rb::Text>("TipsText");
  TipsImg = this->template ViewComponent<rb::Image>("TipsImg");
}

template <class M>
void UI_Tips_CtrlT<M>::Start() {
  TipsText->gameObject()->SetActive(false);
  TipsImg->gameObject()->SetActive(true);

  // Pickups fly high and fast; purchase answers (and unknown tips) rise a little, slower.
  std::optional<std::string> key;
  // A curType that matches no case leaves key empty: the image keeps its present sprite and takes
  // the slower flight.
  bool pickup = false;
  switch (curType) {
    case TipsEnum::getKey:
      key = "Tips/eatKey";
      pickup = true;
      break;
    case TipsEnum::getCoin:
      key = "Tips/eatCoin";
      pickup = true;
      break;
    case TipsEnum::getHp:
      key = "Tips/eatResetBall";
      pickup = true;
      break;
    case TipsEnum::yesGet:
      key = "Tips/shop_yesGet";
      break;
    case TipsEnum::noCoin:
      key = "Tips/shop_noGet";
      break;
    case TipsEnum::textTips:
      // The wording is not set here; the tip shows whatever TipsText already holds.
      TipsText->gameObject()->SetActive(true);
      TipsImg->gameObject()->SetActive(false);
      this->StartCoroutine(DestroyAfter(0.5f));
      return;
  }
  // A missing localised value or image file becomes an empty path, so the tip then flies without a
  // sprite.
  if (key) TipsImg->sprite = this->updateLanguage(M::LocalizationManager::Instance()->GetValueByKey(*key));
  if (pickup) {
    FlyUp(500, 0.5f);
  } else {
    FlyUp(150, 0.8f);
  }
}

template <class M>
void UI_Tips_CtrlT<M>::FlyUp(float localY, float duration) {
  // The callback holds a reference to the object instead of `this` and tests it, since the screen
  // may be gone before the tween ends.
  rb::Ref<rb::GameObject> screen = this->gameObject();
  rb::tween::LocalMoveY(TipsImg->transform(), localY, duration).OnComplete([screen] {
    if (screen) rb::Destroy(screen.get());
  });
}

// Ends the text tip, which has no tween whose completion could do it.
template <class M>
rb::Routine UI_Tips_CtrlT<M>::DestroyAfter(float seconds) {
  co_await rb::Seconds(seconds);
  rb::Destroy(this->gameObject());
}

template class UI_Tips_CtrlT<DidUdivMode>;
template class UI_Tips_CtrlT<VozedOvudMode>;
template class UI_Tips_CtrlT<TesselMode>;

RB_REGISTER_COMPONENT(UI_Tips_Ctrl);
RB_REGISTER_COMPONENT(UI_Tips_Ctrl_Water);
RB_REGISTER_COMPONENT(UI_Tips_Ctrl_Tessel);
