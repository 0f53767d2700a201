// The track's pieces: floors, walls, turns, funnels, half pipes and the moving floors
// (seesaw, sliding bridge). Positions are relative to the level's root.
#pragma once

#include <vector>

#include "node.h"
#include "mode_kit.h"
#include "palette.h"
#include "recipe.h"
#include "span.h"

namespace levelgen {

inline constexpr double kFloorThickness = 1;
inline constexpr double kWallHeight = 1;
inline constexpr double kWallThickness = 0.4;

// Everything a piece needs to know about where it goes.
struct PieceContext {
  const ModeKit& kit;
  const Palette& palette;
  V3 levelOrigin;  // world position of the level's root
  int& tile;       // alternates the floor colours
  V3 Local(const V3& world) const { return world - levelOrigin; }
};

// Floor of a straight span from `from` to `to` (distances along it; `from` may be
// negative to reach back behind its start), with its walls.
void StraightFloor(std::vector<Node>& out, const PieceContext& c, const Span& span, double from, double to, double width,
                   Walls walls);
// Floor and walls of a turn, one short piece per 10 degrees.
void TurnFloor(std::vector<Node>& out, const PieceContext& c, const Span& span, double width, Walls walls);
// A straight span whose walls lead from one width to another.
void FunnelFloor(std::vector<Node>& out, const PieceContext& c, const Span& span, double fromWidth, double toWidth);
// A half pipe along a straight span: its floor is the pipe's bottom.
Node PipePiece(const PieceContext& c, const Span& span, double radius);
// Ball centre on a pipe's surface `lateral` from its bottom line, at `s` along it.
V3 PipeSurface(const Span& span, double radius, double s, double lateral);
// A seesaw board filling the span, tilting side to side about the track's line by the
// section's `tilt` degrees at `rate` degrees a second.
Node SeesawPiece(const PieceContext& c, const Span& span, double width, const Section& s);
// A floor over a gap that slides across the track by `shift` each way.
Node BridgePiece(const PieceContext& c, const Span& span, double width, double shift, double rate, double stop);

// Yaw of a horizontal direction.
double YawOf(const V3& direction);

}  // namespace levelgen
