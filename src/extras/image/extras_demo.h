// The image tools' show scene: says when its scratch card starts and ends, so a player
// (and a flow) can see how much was rubbed away.
//
//   {"type": "ExtrasDemo", "card": "Canvas/Card"}
#pragma once

#include "extras/image/scratch_test.h"
#include "platform/scene/component.h"

class ExtrasDemo final : public rb::Behaviour {
  RB_COMPONENT(ExtrasDemo)

 public:
  rb::Ref<ScratchTest> card;

  void Fields(rb::FieldVisitor& v) override { v.Field("card", card); }

 protected:
  void Start() override;
};
