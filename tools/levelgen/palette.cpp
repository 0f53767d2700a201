/*
 * Turns a theme's colour strings into the looks of a level's pieces. The constructor passes each
 * colour through a small helper; the helpers differ in the flags they set and in whether they add
 * a dimmed copy of the colour as its glow. The zone and stripe colours are fixed here, so they are
 * the same in every theme.
 */
#include "palette.h"

namespace levelgen {

namespace {

// A colour with alpha ("#RRGGBBAA") is see-through.
Look Plain(const std::string& color) { return Look{color, "", color.size() == 9, color.size() != 9}; }

// The colour itself as a soft glow: #RRGGBB scaled to about a third.
std::string Dim(const std::string& color) {
  auto channel = [&](size_t at) {
    // Two fifths of a channel is at most 102, so ff becomes 66 and two hex digits are enough.
    const int v = std::stoi(color.substr(at, 2), nullptr, 16) * 2 / 5;
    const char* digits = "0123456789abcdef";
    return std::string{digits[v / 16], digits[v % 16]};
  };
  return "#" + channel(1) + channel(3) + channel(5);
}

Look Glowing(const std::string& color) { return Look{color, Dim(color), false, false}; }

Look Far(const std::string& color) { return Look{color, "", false, false}; }

}  // namespace

Palette::Palette(const Theme& t)
    : floor{Plain(t.floorA), Plain(t.floorB)},
      wall(Plain(t.wall)),
      wallCap(Glowing(t.wallCap)),
      pipe(Look{t.pipe, "", false, true}),
      pipeRim(Glowing(t.pipeRim)),
      accent(Glowing(t.accent)),
      hazard(Plain(t.hazard)),
      metal(Plain(t.metal)),
      rock(Far(t.rock)),
      grass(Far(t.grass)),
      trunk(Far(t.trunk)),
      leaves(Far(t.leaves)),
      glow(Glowing(t.glow)),
      sky(Far(t.sky)),
      zoneAdd(Look{"#ff4d6d66", "#401020", true, false}),
      zoneCut(Look{"#4dd6ff66", "#103040", true, false}),
      stripe(Plain("#1d1d1d")) {}

}  // namespace levelgen
