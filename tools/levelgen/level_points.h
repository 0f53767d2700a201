// The nodes of a level that its mode's level root looks for. DidUdiv: the start gate
// (its gate floor, the finish of the level before, and its start-stop trigger) and the
// camera point. Tessel: the start, the finish ("UFO", over a pad tagged as the win),
// the kill plane's height ("Point_Die") and the camera point of the win sequence, and
// a deadly surface under the whole level. VozedOvud: the start, the finish boat, the
// camera point of the win, and the water under the whole level.
#pragma once

#include "frame.h"
#include "node.h"
#include "pieces.h"

namespace levelgen {

// The Tessel finish pad's length along the track; the route ends on its centre.
inline constexpr double kFinishPad = 5;

// Positions relative to the level's root, which stands on `start`.
Node GatePoints(const PieceContext& c, const Frame& start, double width, double spawnDistance);
// `finish`: where the pad begins; `dieHeight`: the kill plane's height.
Node TesselPoints(const PieceContext& c, const Frame& start, const Frame& finish, double width, double dieHeight);
// VozedOvud, into `level`: "PointRoot" with the start point (the ball spawns a metre
// on, 0.15 lower) and the camera point of the win, and "PanelRoot" with the boat the
// ball wins on (`finish`: where its deck begins).
void WaterPoints(Node& level, const PieceContext& c, const Frame& start, const Frame& finish, double width);
// VozedOvud's water: a solid surface tagged deadly with its top at `top`, from `lo` to
// `hi` across x and z, that looks like water.
Node Water(const ModeKit& kit, const V3& lo, const V3& hi, double top);
// A solid surface tagged deadly from `lo` to `hi` (across x and z) with its top at
// `top`: what a ball or a prop falling off the track lands on.
Node DeadPanel(const ModeKit& kit, const V3& lo, const V3& hi, double top);

}  // namespace levelgen
