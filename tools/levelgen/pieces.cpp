/*
 * Builds the scene nodes for a level's track: box floors and walls, a slatted half pipe, and two
 * floors that move. The straight, turn and funnel builders append to the caller's list, while the
 * pipe, seesaw and bridge each come back as one node with children. Builders take their frames
 * from the span in world space and pass positions through c.Local, so the nodes end up relative to
 * the level's root. The context's tile counter is a reference shared by the floors, so their
 * colours keep alternating from one piece to the next.
 */
#include "pieces.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace levelgen {

namespace {

constexpr double kTileLength = 14;
constexpr double kTurnStep = 10;  // degrees per turn piece
constexpr int kPipeSlats = 12;
constexpr double kPipeWall = 0.3;
constexpr double kSlatThickness = 0.4;

// A wall piece of `length` whose centre line runs through `middle` (on the floor).
Node WallPiece(const PieceContext& c, const V3& middle, const V3& up, const V3& euler, double length) {
  Node wall = SolidBox("Wall", c.kit.wallTag, V3(kWallThickness, kWallHeight, length), c.palette.wall);
  // Lifted by half its height along `up`, so that the wall's foot rests on the floor even on a
  // slope.
  wall.At(c.Local(middle + up * (kWallHeight / 2))).Turn(euler);
  Node cap("Cap");
  cap.At(V3(0, kWallHeight / 2 + 0.05, 0)).Add(BoxMesh(V3(kWallThickness + 0.1, 0.1, length), c.palette.wallCap));
  wall.Child(std::move(cap));
  return wall;
}

bool HasWall(Walls walls, int side) {
  return walls == Walls::Both || (side < 0 ? walls == Walls::Left : walls == Walls::Right);
}

double WallOffset(double width) { return width / 2 + kWallThickness / 2; }

}  // namespace

// 0 degrees points along +z and 90 along +x; the height difference is ignored.
double YawOf(const V3& d) { return Deg(std::atan2(d.x, d.z)); }

void StraightFloor(std::vector<Node>& out, const PieceContext& c, const Span& span, double from, double to, double width,
                   Walls walls) {
  const double scale = span.SlopeLength() / span.length;  // slope length per horizontal unit
  const double length = (to - from) * scale;
  // The clamp keeps the lookup inside the span, and the origin is then worked out again from the
  // unclamped middle. From -4 to 0 that middle is -2, two units behind the start.
  Frame mid = span.At(std::clamp((from + to) / 2, 0.0, span.length));
  // Reaching back behind the start continues the first frame's line.
  mid.origin = span.start.origin + span.start.Flat() * ((from + to) / 2) +
               V3(0, span.rise * ((from + to) / 2) / span.length, 0);
  Node floor("Floor");
  // Sunk along its own up, so that the top face lies on the span's line. One collider covers the
  // whole floor; the tiles are only meshes.
  floor.Tag(kPathTag).At(c.Local(mid.origin - mid.Up() * (kFloorThickness / 2))).Turn(mid.Euler());
  floor.Add(BoxCollider(V3(width, kFloorThickness, length)));
  // A length of 30 gives 3 tiles of 10. The 1e-9 keeps rounding error from turning a length of 28
  // into 3 tiles.
  const int tiles = std::max(1, static_cast<int>(std::ceil(length / kTileLength - 1e-9)));
  for (int i = 0; i < tiles; ++i) {
    Node tile("Tile");
    const double z = -length / 2 + length * (i + 0.5) / tiles;
    tile.At(V3(0, 0, z)).Add(BoxMesh(V3(width, kFloorThickness, length / tiles), c.palette.floor[c.tile++ % 2]));
    floor.Child(std::move(tile));
  }
  out.push_back(std::move(floor));
  for (int side : {-1, 1}) {
    if (HasWall(walls, side)) out.push_back(WallPiece(c, mid.At(side * WallOffset(width)), mid.Up(), mid.Euler(), length));
  }
}

void TurnFloor(std::vector<Node>& out, const PieceContext& c, const Span& span, double width, Walls walls) {
  // A 45 degree turn becomes 5 pieces of 9 degrees.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(span.angle) / kTurnStep - 1e-9)));
  const double step = span.length / pieces;
  const double half = Rad(std::abs(span.angle) / pieces) / 2;
  for (int i = 0; i < pieces; ++i) {
    const Frame a = span.At(step * i), b = span.At(step * (i + 1));
    Frame mid;
    mid.origin = (a.origin + b.origin) / 2.0;
    // A plain average, so the yaws must not wrap between the two frames: 355 and 5 would give 180.
    mid.yaw = (a.yaw + b.yaw) / 2;
    // Each piece is its chord, lengthened so that neighbours meet on the outside.
    const double chord = glm::length(b.origin - a.origin);
    // The outer edge needs width / 2 * tan(half) more at each end, so width * tan(half) in all:
    // about 0.79 for a width of 10 and 9 degree pieces. On the inside the pieces overlap.
    Node floor = SolidBox("Floor", kPathTag, V3(width, kFloorThickness, chord + width * std::tan(half) + 0.02),
                          c.palette.floor[c.tile++ % 2]);
    floor.At(c.Local(mid.origin - V3(0, kFloorThickness / 2, 0))).Turn(mid.Euler());
    out.push_back(std::move(floor));
    for (int side : {-1, 1}) {
      if (!HasWall(walls, side)) continue;
      const double d = side * WallOffset(width);
      const V3 p = a.At(d), q = b.At(d);
      const double length = glm::length(q - p) + kWallThickness * std::tan(half) + 0.02;
      out.push_back(WallPiece(c, (p + q) / 2.0, V3(0, 1, 0), mid.Euler(), length));
    }
  }
}

void FunnelFloor(std::vector<Node>& out, const PieceContext& c, const Span& span, double fromWidth, double toWidth) {
  const Frame mid = span.At(span.length / 2);
  Node floor("Floor");
  // The floor is one box of the larger width and only the walls close in: from 10 to 6 they run
  // from 5.2 to 3.2 off the centre line.
  const double width = std::max(fromWidth, toWidth);
  floor.Tag(kPathTag).At(c.Local(mid.origin - V3(0, kFloorThickness / 2, 0))).Turn(mid.Euler());
  floor.Add(BoxMesh(V3(width, kFloorThickness, span.length), c.palette.floor[c.tile++ % 2]));
  floor.Add(BoxCollider(V3(width, kFloorThickness, span.length)));
  out.push_back(std::move(floor));
  const Frame end = span.End();
  for (int side : {-1, 1}) {
    const V3 p = span.start.At(side * WallOffset(fromWidth)), q = end.At(side * WallOffset(toWidth));
    Frame along;
    along.yaw = YawOf(q - p);
    out.push_back(WallPiece(c, (p + q) / 2.0, V3(0, 1, 0), along.Euler(), glm::length(q - p) + 0.1));
  }
}

Node PipePiece(const PieceContext& c, const Span& span, double radius) {
  const Frame mid = span.At(span.length / 2);
  const double length = span.SlopeLength();
  Node pipe("Pipe");
  pipe.At(c.Local(mid.origin + mid.Up() * radius)).Turn(mid.Euler());
  pipe.Add(HalfPipeMesh(radius, length, kPipeWall, c.palette.pipe));
  // The rolling surface: slats whose inner faces touch the circle of the pipe.
  const double slatWidth = 2 * radius * std::tan(Rad(90.0 / kPipeSlats)) * 1.06;
  // Each slat covers 15 degrees; its width is the tangent length for that angle plus 6 percent, so
  // that neighbours overlap and leave no cracks.
  for (int k = 0; k < kPipeSlats; ++k) {
    const double phi = -90 + (k + 0.5) * 180.0 / kPipeSlats;
    const double d = radius + kSlatThickness / 2;
    Node slat("Slat");
    slat.Tag(kPipeTag)
        .At(V3(std::sin(Rad(phi)) * d, -std::cos(Rad(phi)) * d, 0))
        .Turn(V3(0, 0, phi))
        .Add(BoxCollider(V3(slatWidth, kSlatThickness, length + 0.02)));
    pipe.Child(std::move(slat));
  }
  for (int end : {-1, 1}) {
    Node ring("Rim");
    ring.At(V3(0, 0, end * length / 2)).Turn(V3(90, 0, 0)).Add(TorusMesh(radius + kPipeWall / 2, 0.2, c.palette.pipeRim));
    pipe.Child(std::move(ring));
  }
  return pipe;
}

// The result is a world position, not passed through Local. With radius 4 and lateral 2, phi is 30
// degrees, and the centre lies 1.75 to the right and about 0.97 above the bottom line.
V3 PipeSurface(const Span& span, double radius, double s, double lateral) {
  const Frame f = span.At(s);
  const double centre = radius - 0.5;  // the ball's centre runs this far from the axis
  // The clamp keeps asin in its domain and stops the ball about 72 degrees up the side.
  const double phi = std::asin(std::clamp(lateral / radius, -0.95, 0.95));
  return f.origin + f.Up() * (radius - centre * std::cos(phi)) + f.Right() * (centre * std::sin(phi));
}

Node SeesawPiece(const PieceContext& c, const Span& span, double width, const Section& s) {
  const Frame mid = span.At(span.length / 2);
  // Turned a quarter so that the board's x axis runs along the track: it tilts side to side.
  Node seesaw("Seesaw");
  seesaw.At(c.Local(mid.origin)).Turn(V3(0, mid.yaw + 90, 0));
  Json motion;
  motion["type"] = s.plain ? "Obstacle_QiaoQiaoBan" : c.kit.seesaw;
  motion["Speed"] = Round(s.rate);
  // The kit decides how the limit is written: a tilt of 20 becomes sin(10 degrees), about 0.174,
  // or stays 20 under the other key.
  if (c.kit.seesawSwings) {
    // Its limit as a quaternion component of the tilt.
    motion["angle"] = Round(std::sin(Rad(s.tilt) / 2));
    seesaw.Add(KinematicBody());
  } else {
    motion["MaxRota"] = Round(s.tilt);
  }
  seesaw.Add(motion);
  Node board("Board");
  Node deck = SolidBox("Deck", kPathTag, V3(span.length, 0.6, width), c.palette.floor[c.tile++ % 2]);
  deck.At(V3(0, -0.3, 0));
  board.Child(std::move(deck));
  for (int side : {-1, 1}) {
    Node rail = SolidBox("Rail", c.kit.wallTag, V3(span.length, kWallHeight, kWallThickness), c.palette.wall);
    rail.At(V3(0, kWallHeight / 2, side * WallOffset(width)));
    Node cap("Cap");
    cap.At(V3(0, kWallHeight / 2 + 0.05, 0)).Add(BoxMesh(V3(span.length, 0.1, kWallThickness + 0.1), c.palette.wallCap));
    rail.Child(std::move(cap));
    board.Child(std::move(rail));
  }
  Node stripe("Stripe");
  stripe.At(V3(0, 0.005, 0)).Add(BoxMesh(V3(span.length, 0.01, 0.3), c.palette.accent));
  board.Child(std::move(stripe));
  seesaw.Child(std::move(board));
  Node axle("Axle");
  axle.At(V3(0, -0.9, 0)).Turn(V3(0, 0, 90)).Add(CylinderMesh(0.35, span.length + 1, c.palette.metal));
  seesaw.Child(std::move(axle));
  for (int end : {-1, 1}) {
    Node stand("Stand");
    // The stand reaches from 0.1 to 0.5 beyond the board, just where the axle ends.
    stand.At(V3(end * (span.length / 2 + 0.3), -2, 0)).Add(BoxMesh(V3(0.4, 2.6, 0.8), c.palette.metal));
    seesaw.Child(std::move(stand));
  }
  return seesaw;
}

Node BridgePiece(const PieceContext& c, const Span& span, double width, double shift, double rate, double stop) {
  const Frame mid = span.At(span.length / 2);
  Node bridge("Bridge");
  // Starts `shift` to the left and ends `shift` to the right, so the full travel is twice `shift`.
  // Both positions are relative to the level's root.
  bridge.At(c.Local(mid.At(-shift))).Turn(V3(0, mid.yaw, 0));
  Json motion;
  motion["type"] = c.kit.platform;
  motion["speed"] = Round(rate);
  motion["stopTime"] = Round(stop);
  motion["EndPosition"] = Vec(c.Local(mid.At(shift)));
  bridge.Add(motion);
  if (c.kit.physicsPieces) bridge.Add(KinematicBody());
  Node deck = SolidBox("Deck", kPathTag, V3(width, kFloorThickness, span.length), c.palette.floor[c.tile++ % 2]);
  deck.At(V3(0, -kFloorThickness / 2, 0));
  bridge.Child(std::move(deck));
  for (int side : {-1, 1}) {
    Node rail = SolidBox("Rail", c.kit.wallTag, V3(kWallThickness, kWallHeight, span.length), c.palette.wall);
    rail.At(V3(side * WallOffset(width), kWallHeight / 2, 0));
    bridge.Child(std::move(rail));
    Node light("Light");
    light.At(V3(side * (width / 2 - 0.4), 0.01, 0)).Add(BoxMesh(V3(0.2, 0.02, span.length - 0.4), c.palette.accent));
    bridge.Child(std::move(light));
  }
  return bridge;
}

}  // namespace levelgen
