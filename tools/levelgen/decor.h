// Decorations: the start gate's arch, pulsing beacons beside the track, hoops over
// it and floating islands below. None of them collides.
#pragma once

#include <cstdint>

#include "node.h"
#include "palette.h"

namespace levelgen {

// A small deterministic random source, one per level.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  // In [0, 1).
  double Next();

 private:
  std::uint32_t state_;
};

// The arch over a start gate of `width`, in the gate's own frame.
Node GateArch(double width, const Palette& p);
// A post with a pulsing crystal, standing at `base`.
Node Beacon(const V3& base, const Palette& p);
// A ring standing across the track around `centre`, facing along the frame.
Node Hoop(const V3& centre, const Frame& facing, double radius, const Palette& p);
// An island floating at `top` (the centre of its grass).
Node Island(const V3& top, Dice& dice, const Palette& p);

}  // namespace levelgen
