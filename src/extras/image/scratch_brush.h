// The scratch card's arithmetic, apart from the component: the round brush that clears
// texels, the curve that fills the gap between two pointer samples, the erased share.
#pragma once

#include <vector>

#include "platform/content/pixel_texture.h"
#include "platform/core/math.h"

namespace scratch {

// Clears the alpha of the texels within `brushSize` of (a, b) and returns how many were
// not clear yet. (a, b) is in texels from the texture's centre; the texels are those
// of the square trunc(a) - brushSize .. trunc(a) + brushSize - 1 (and so for b) that lie
// on the texture: 0 <= x < width, 0 <= y < height with x = i + width / 2, y = j + height / 2.
int EraseDisc(rb::PixelTexture& texture, float a, float b, int brushSize);

// Whether (a, b) lies strictly inside the card: |a| < width / 2 and |b| < height / 2
// (halves in whole texels).
bool OnCard(const rb::PixelTexture& texture, float a, float b);

// From `mid` to `end`, bending toward `start`: mid, then (1 - t)^2 mid + 2t(1 - t) start
// + t^2 end for t = k / segments (k = 1 .. segments - 1), then end.
std::vector<rb::Vec2> Beizier(rb::Vec2 start, rb::Vec2 mid, rb::Vec2 end, int segments);

// erased / total x 100, rounded to 2 decimals, halves to even.
double ErasedPercent(long long erased, long long total);

}  // namespace scratch
