/*
 * Builds a pickup that resizes the player ball, and runs its single use. updateBall() has to come
 * first: it places the model, finds the effect and arms the trigger, which ignores touches until
 * then. ballType drives two separate lookups, the model's name and the size text, so both must
 * agree on what each number means.
 */
#include "gameplay/track/water/obj_update_ball_water.h"

#include "gameplay/level_root/mode_services.h"
#include "gameplay/track/player_contact.h"
#include "gameplay/track/water/ball_size_change.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "services/common/common_water.h"
#include "services/save/game_local_mgr.h"

RB_REGISTER_COMPONENT(Obj_UpdateBall_Water);

namespace {
// BallTypeName_Water, by ballType.
constexpr const char* kSizes[] = {"normalBall", "smallBall", "bigBall"};
// Has to match the length of kSizes, because SizeName() checks the index against it.
constexpr int kSizeCount = 3;
}  // namespace

void Obj_UpdateBall_Water::Fields(rb::FieldVisitor& v) {
  v.Field("ballType", ballType);
  v.Field("speed", speed);
}

std::string Obj_UpdateBall_Water::ModelName() const {
  switch (ballType) {
    case 2: return "updateBall_Big";
    case 1: return "updateBall_Small";
    case 0: {
      const auto& balls = Common_Water::Instance().bollConfig;
      const int row = VozedOvudMode::SaveManager::Instance().saveData().ballIndex;
      // A saved index outside the table gives an empty name, and the pickup then has no model but
      // can still be taken.
      return row >= 0 && row < static_cast<int>(balls.size()) ? balls[row]->name : std::string();
    }
    default: return {};
  }
}

const char* Obj_UpdateBall_Water::SizeName() const {
  return ballType >= 0 && ballType < kSizeCount ? kSizes[ballType] : nullptr;
}

void Obj_UpdateBall_Water::updateBall() {
  // A repeated call replaces the earlier model instead of adding a second one on top.
  if (_ball) rb::Destroy(_ball.get());
  const std::string name = ModelName();
  _ball = name.empty() ? nullptr
                       : ModeServices<VozedOvudMode>::InstantiateCached(kModelFolder + name + kModelSuffix, &transform());
  if (_ball) _ball->transform().setLocalPosition(rb::Vec3(0, 1, 0));
  rb::Transform* effect = transform().Find(kEffect);
  _effect = effect ? effect->gameObject() : nullptr;
  armed_ = true;
}

void Obj_UpdateBall_Water::Update() {
  if (_ball && !_isEat) _ball->transform().Rotate(rb::Vec3(0, speed * rb::Time::deltaTime(), 0));
}

void Obj_UpdateBall_Water::OnTriggerEnter(const rb::Collision& other) {
  if (!armed_ || _isEat || !IsPlayer(other) || !other.gameObject) return;
  ModeServices<VozedOvudMode>::PlaySound(VozedOvudMode::SoundNames::updateBall);
  auto* controller = other.gameObject->GetComponent<BallSizeChange>();
  // BallSizeChange is not itself a Behaviour, so the cast crosses to the component's other base; a
  // null controller stays null.
  _ballController = dynamic_cast<rb::Behaviour*>(controller);
  if (_ball) _ball->SetActive(false);
  if (_effect) {
    for (const auto& child : _effect->transform().children()) child->SetActive(false);
  }
  // Set before the controller is called, so a touch raised while the ball is being changed is
  // ignored.
  _isEat = true;
  if (const char* size = SizeName(); size && controller) controller->gameUpdateBall(size, transform().position());
}
