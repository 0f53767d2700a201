// The centre line of one section: straight pieces run along a heading with a constant
// slope, turns follow a circle arc at a constant height.
#pragma once

#include "frame.h"

namespace levelgen {

struct Span {
  Frame start;
  double length = 0;  // horizontal; for turns the arc's length
  double rise = 0;    // straight pieces only
  double angle = 0;   // turns: degrees, positive to the right; 0: a straight piece
  double radius = 0;  // turns

  bool turning() const { return angle != 0; }
  // The frame `s` along the span (clamped to it), with the span's slope.
  Frame At(double s) const;
  Frame End() const { return At(length); }
  // Length along the slope of a straight piece.
  double SlopeLength() const;
  double Pitch() const;
};

}  // namespace levelgen
