/*
 * Spins the key's ring and, on the first touch that Take accepts, adds a key to the played mode's
 * record, saves it and sends the pickup floating away.
 */
#include "gameplay/track/key.h"

#include <algorithm>

#include "gameplay/track/pickup_services.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "services/save/saturating.h"

RB_REGISTER_COMPONENT(Key);
RB_REGISTER_COMPONENT(Key_Tessel);

template <class M>
void KeyOf<M>::Awake() {
  body = transform().Find("key");
  // Stays null without a "key" body, and the uses below check for that.
  circle = body ? body->Find("circle") : nullptr;
}

template <class M>
void KeyOf<M>::Update() {
  if (circle) circle->Rotate(rb::Vec3(0, speed * rb::Time::deltaTime(), 0));
  Ride();
}

template <class M>
void KeyOf<M>::OnTriggerEnter(const rb::Collision& other) {
  if (!Take(other)) return;
  using P = PickupServices<M>;
  P::PlaySound(M::SoundNames::eatKey);
  auto& record = P::Record();
  record.Key = SaturatingAdd(record.Key, 1);
  P::ShowTip(PickupTip::getKey);
  // With 3 keys held, the add above makes 4; this cuts it back to 3 before Save stores it.
  record.Key = std::min(record.Key, kMaxKeys);
  P::Save();
  if (circle) circle->setLocalRotation(rb::Quat(1, 0, 0, 0));
  FloatAway();
}

template class KeyOf<DidUdivMode>;
template class KeyOf<TesselMode>;
