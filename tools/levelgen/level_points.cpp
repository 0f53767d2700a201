/*
 * Builds the nodes a level root looks up by name: start gate, finish, camera points and the deadly
 * surface below. The three point builders share the small helpers and work in the level's own
 * space, so what belongs to the start sits at or near the origin, while the finish goes through
 * `c.Local`. `GatePoints` and `TesselPoints` hand back a "PointRoot" for the caller to attach;
 * `WaterPoints` attaches its two roots to the level itself. Nodes are moved into their parents, so
 * each must be complete before it is added.
 */
#include "level_points.h"

#include "decor.h"

namespace levelgen {

namespace {

constexpr double kGateDepth = 2;     // the gate floor's extent along the track
constexpr double kBallRadius = 0.5;
constexpr double kSaucerHeight = 9;  // the won ball rises 7 m toward it
constexpr double kBarrier = 0.6;     // height of the low walls behind the start and past the finish

Json Trigger(const std::string& type) {
  Json j;
  j["type"] = type;
  return j;
}

// The box is 2 m tall with its centre 1 m up, so its foot lies at the node's origin: place the
// node on the floor. The component's class comes from the kit, while the node's name stays the
// same in each mode.
Node StartStop(const PieceContext& c, double width) {
  Node stop("StartStop");
  stop.Add(Trigger(c.kit.startStop)).Add(BoxCollider(V3(width, 2, 1), V3(0, 1, 0), true));
  return stop;
}

// `along` is the middle of the wall, not its face, so callers add or subtract half a wall
// thickness. The extra two thicknesses of width close the corners with the side walls.
Node Barrier(const PieceContext& c, const char* name, double width, double along) {
  Node wall = SolidBox(name, c.kit.wallTag, V3(width + 2 * kWallThickness, kBarrier, kWallThickness), c.palette.wall);
  wall.At(V3(0, kBarrier / 2, along));
  return wall;
}

// Looks only: no part has a collider, so the rising ball passes through. The hull is a sphere of
// 2.6 m flattened to about 0.57 m above and below its centre (2.6 * 0.22).
Node Saucer(const Palette& p) {
  Node saucer("Saucer");
  saucer.At(V3(0, kSaucerHeight, 0));
  Node hull("Hull");
  hull.Scale(V3(1, 0.22, 1)).Add(SphereMesh(2.6, p.metal, 24));
  saucer.Child(std::move(hull));
  Node dome("Dome");
  dome.At(V3(0, 0.45, 0)).Add(SphereMesh(1.1, p.glow));
  saucer.Child(std::move(dome));
  Node rim("Rim");
  rim.Add(TorusMesh(2.55, 0.12, p.accent));
  saucer.Child(std::move(rim));
  Look beam = p.glow;
  beam.transparent = true;
  beam.castShadows = false;
  // Keeps "#rrggbb" and drops an alpha pair the palette colour may already have, so the result has
  // exactly one: "#ffcc00" and "#ffcc00ff" both become "#ffcc0040".
  beam.color = beam.color.substr(0, 7) + "40";
  Node ray("Beam");
  // Centred 4.5 m below the saucer and 9 m tall, so it reaches from the saucer down to the pad.
  ray.At(V3(0, -kSaucerHeight / 2, 0)).Add(CylinderMesh(1.6, kSaucerHeight, beam));
  saucer.Child(std::move(ray));
  return saucer;
}

}  // namespace

Node GatePoints(const PieceContext& c, const Frame& start, double width, double spawnDistance) {
  Node gate("StartPoint");
  gate.Turn(V3(0, NormalYaw(start.yaw), 0));
  Node gateFloor("GateFloor");
  // 0.1 m thick and centred 0.05 m down, which puts its top at 0, level with the track.
  gateFloor.At(V3(0, -0.05, 0)).Add(BoxCollider(V3(width, 0.1, kGateDepth)));
  gate.Child(std::move(gateFloor));
  // Armed by the level root at run start.
  gate.Child(StartStop(c, width).Inactive());
  gate.Child(GateArch(width, c.palette));
  Node camera("CameraPoint");
  // An offset from the start, so it needs no `c.Local`. The height is that of a normal ball's
  // centre when it rests on the floor.
  camera.At(start.Flat() * spawnDistance + V3(0, kBallRadius, 0)).Turn(V3(0, NormalYaw(start.yaw), 0));
  Node points("PointRoot");
  points.Child(std::move(gate)).Child(std::move(camera));
  return points;
}

Node TesselPoints(const PieceContext& c, const Frame& start, const Frame& finish, double width, double dieHeight) {
  Node begin("Point_Start");
  begin.Turn(V3(0, NormalYaw(start.yaw), 0));
  // Behind the spawn point: it notes a ball that rolls back, nothing arms it.
  begin.Child(StartStop(c, width));
  begin.Child(GateArch(width, c.palette));
  // The wall's inner face stands 1.5 m behind the start, whatever the wall's thickness.
  begin.Child(Barrier(c, "BackWall", width, -1.5 - kWallThickness / 2));

  // `finish` is where the pad begins, so its centre lies half a pad (2.5 m) further on. The pad,
  // end wall and saucer are all placed from this point.
  const V3 centre = c.Local(finish.origin + finish.Flat() * (kFinishPad / 2));
  Node ufo("UFO");
  ufo.At(centre).Turn(V3(0, NormalYaw(finish.yaw), 0));
  Node pad = SolidBox("WinPad", c.kit.winTag, V3(width, kFloorThickness, kFinishPad), c.palette.accent);
  pad.At(V3(0, -kFloorThickness / 2, 0));
  ufo.Child(std::move(pad));
  ufo.Child(Barrier(c, "EndWall", width, kFinishPad / 2 + kWallThickness / 2));
  ufo.Child(Saucer(c.palette));

  Node die("Point_Die");
  // Only the height carries meaning here; the node has no collider.
  die.At(V3(0, dieHeight, 0));
  Node camera("CameraPoint");
  // 4 m back from the centre is 1.5 m before the pad begins, looking on along the track.
  camera.At(centre - finish.Flat() * 4.0 + V3(0, 1, 0)).Turn(V3(0, NormalYaw(finish.yaw), 0));
  Node points("PointRoot");
  points.Child(std::move(begin)).Child(std::move(ufo)).Child(std::move(die)).Child(std::move(camera));
  return points;
}

void WaterPoints(Node& level, const PieceContext& c, const Frame& start, const Frame& finish, double width) {
  // Half a metre up: the spawn point, 0.15 lower, holds a normal ball on the floor.
  Node begin("BallPoint_Start");
  begin.At(V3(0, kBallRadius, 0)).Turn(V3(0, NormalYaw(start.yaw), 0));
  Node stop = StartStop(c, width);
  // The start point is raised by a ball's radius, so its children go down by as much to stand on
  // the floor again.
  stop.At(V3(0, -kBallRadius, 0));
  begin.Child(std::move(stop));
  Node arch = GateArch(width, c.palette);
  arch.At(V3(0, -kBallRadius, 0));
  begin.Child(std::move(arch));
  Node back = Barrier(c, "BackWall", width, -1.5 - kWallThickness / 2);
  // `At` replaces a position and does not add to it, so the one `Barrier` set is read back first.
  // The height goes from 0.3 to -0.2, which is 0.3 above the floor once the parent's 0.5 is added.
  back.At(back.position() - V3(0, kBallRadius, 0));
  begin.Child(std::move(back));

  const V3 centre = c.Local(finish.origin + finish.Flat() * (kFinishPad / 2));
  Node boat("boat");
  // The tag sits on the same node as the deck's collider; "Deck" below is only its look.
  boat.Tag(c.kit.winTag).At(centre).Turn(V3(0, NormalYaw(finish.yaw), 0));
  // The deck the ball wins on, level with the track.
  boat.Add(BoxCollider(V3(width, kFloorThickness, kFinishPad), V3(0, -kFloorThickness / 2, 0)));
  Node deck("Deck");
  deck.At(V3(0, -0.1, 0)).Add(BoxMesh(V3(width, 0.2, kFinishPad), c.palette.accent));
  boat.Child(std::move(deck));
  Node hull("Hull");
  // The hull's top is at -0.2 (-0.9 + 0.7), just where the deck's underside lies.
  hull.At(V3(0, -0.9, 0.4)).Add(BoxMesh(V3(width + 0.6, 1.4, kFinishPad + 1.6), c.palette.metal));
  boat.Child(std::move(hull));
  Node bow("Bow");
  // A square block turned by 45 degrees, centred on the hull's front face (0.4 + 3.3 = 2.5 + 1.2 =
  // 3.7), so that one corner sticks out as the prow.
  bow.At(V3(0, -0.9, kFinishPad / 2 + 1.2)).Turn(V3(0, 45, 0)).Add(BoxMesh(V3(width * 0.55, 1.4, width * 0.55), c.palette.metal));
  boat.Child(std::move(bow));
  Node mast("Mast");
  mast.At(V3(width / 2 - 0.6, 3, 1)).Add(CylinderMesh(0.12, 6, c.palette.metal));
  boat.Child(std::move(mast));
  Node sail("Sail");
  sail.At(V3(width / 2 - 0.6, 3.6, 0.1)).Add(BoxMesh(V3(0.05, 4, 2.2), c.palette.glow));
  boat.Child(std::move(sail));
  boat.Child(Barrier(c, "EndWall", width, kFinishPad / 2 + kWallThickness / 2));
  Node panels("PanelRoot");
  panels.Child(std::move(boat));

  Node camera("CameraPoint_Win");
  camera.At(centre - finish.Flat() * 4.0 + V3(0, 2, 0)).Turn(V3(0, NormalYaw(finish.yaw), 0));
  Node points("PointRoot");
  points.Child(std::move(begin)).Child(std::move(camera));
  // The boat hangs under its own root, since the kit looks for it at "PanelRoot/boat" and not
  // among the points.
  level.Child(std::move(points)).Child(std::move(panels));
}

// Only x and z of `lo` and `hi` count, and `lo` must be the smaller in both or the size turns
// negative. The slab is 1 m thick, so its centre lies half a metre under `top`: a top of -6 gives
// -6.5.
Node Water(const ModeKit& kit, const V3& lo, const V3& hi, double top) {
  const Look look{"#1f8fd6d0", "#06243a", true, false};
  Node water("Water");
  water.Tag(kit.deadTag).At(V3((lo.x + hi.x) / 2, top - 0.5, (lo.z + hi.z) / 2));
  const V3 size(hi.x - lo.x, 1, hi.z - lo.z);
  water.Add(BoxCollider(size)).Add(BoxMesh(size, look));
  return water;
}

// The same slab as `Water` but with no renderer, so it is felt and not seen.
Node DeadPanel(const ModeKit& kit, const V3& lo, const V3& hi, double top) {
  Node panel("DeadPanel");
  panel.Tag(kit.deadTag).At(V3((lo.x + hi.x) / 2, top - 0.5, (lo.z + hi.z) / 2));
  panel.Add(BoxCollider(V3(hi.x - lo.x, 1, hi.z - lo.z)));
  return panel;
}

}  // namespace levelgen
