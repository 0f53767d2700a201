// A coin on the track. It spins; the player ball takes it once, for 10 coins in the
// record of the mode being played among `Modes` (DidUdiv and VozedOvud levels share
// the DidUdiv class), then it rides on the ball, floats up and goes. In a mode not
// listed it only rides away. The coin total reaches storage with the next save.
#pragma once

#include "gameplay/track/riding_pickup.h"
#include "services/mode/mode_traits.h"

template <class... Modes>
class CoinOf : public RidingPickup {
 public:
  static constexpr int kValue = 10;

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(const rb::Collision& other) override;

 private:
  template <class M>
  void Reward();
};

class Coin final : public CoinOf<DidUdivMode, VozedOvudMode> {
  RB_COMPONENT(Coin)
};

class Coin_Tessel final : public CoinOf<TesselMode> {
  RB_COMPONENT(Coin_Tessel)
};

// VozedOvud's own coin: pays the VozedOvud record while VozedOvud is played.
class Prop_Coin_Water final : public CoinOf<VozedOvudMode> {
  RB_COMPONENT(Prop_Coin_Water)
};

extern template class CoinOf<DidUdivMode, VozedOvudMode>;
extern template class CoinOf<TesselMode>;
extern template class CoinOf<VozedOvudMode>;
