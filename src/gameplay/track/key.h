// A key on the track. Its ring spins; the player ball takes it once: one key more in
// the record (never more than 3) and saved at once, then it rides on the ball, floats
// up and goes. With 3 keys a won level opens the key chest.
#pragma once

#include "gameplay/track/riding_pickup.h"
#include "services/mode/mode_traits.h"

template <class M>
class KeyOf : public RidingPickup {
 public:
  static constexpr int kMaxKeys = 3;

  rb::Ref<rb::Transform> circle;  // the body's child "circle", the spinning ring

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(const rb::Collision& other) override;
};

class Key final : public KeyOf<DidUdivMode> {
  RB_COMPONENT(Key)
};

class Key_Tessel final : public KeyOf<TesselMode> {
  RB_COMPONENT(Key_Tessel)
};

extern template class KeyOf<DidUdivMode>;
extern template class KeyOf<TesselMode>;
