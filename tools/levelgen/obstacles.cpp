#include "obstacles.h"

#include <algorithm>
#include <cmath>


namespace levelgen {

namespace {

constexpr double kMalletRadius = 0.55;
constexpr double kArmThickness = 0.4;
// Used to space the stack; the crates themselves come from kCrateTemplate, so the two sizes have
// to agree.
constexpr double kCrateSize = 0.9;

Json Component(const char* type) {
  Json j;
  j["type"] = type;
  return j;
}

// A blower's housing, its fan "shanYe" (turned by the blower) and its wind effect
// "Effect_HairDryer" (shown while it blows): a gust centred on `gustAt`, both turned by
// `turn` from upright.
void BlowerLooks(Node& blower, const PieceContext& c, const V3& fanAt, const V3& gustAt, const V3& turn) {
  Node housing("Housing");
  housing.At(V3(0, 0.3, 0)).Add(BoxMesh(V3(1.2, 0.6, 1.2), c.palette.metal));
  blower.Child(std::move(housing));
  Node fan("shanYe");
  fan.At(fanAt).Turn(turn);
  for (int k = 0; k < 3; ++k) {
    Node vane("Vane");
    vane.Turn(V3(0, 0, 120.0 * k)).Add(BoxMesh(V3(0.18, 0.9, 0.04), c.palette.accent));
    fan.Child(std::move(vane));
  }
  blower.Child(std::move(fan));
  Look wind = c.palette.glow;
  wind.transparent = true;
  wind.castShadows = false;
  wind.color = wind.color.substr(0, 7) + "30";
  Node effect("Effect_HairDryer");
  Node gust("Gust");
  gust.At(gustAt).Turn(turn).Add(CylinderMesh(0.7, 2.5, wind));
  effect.Child(std::move(gust));
  blower.Child(std::move(effect));
}

// Swings across the track from a post outside the wall; the arm passes over the wall.
void Hammer(const Obstacle& o, const PieceContext& c, const Span& span, double width, std::vector<Node>& track,
            std::vector<KeepOut>& keepOuts) {
  const Frame f = span.At(o.at);
  const double post = width / 2 + 0.8;
  Node hammer("Hammer");
  hammer.At(c.Local(f.At(o.side * post))).Turn(V3(0, f.yaw + o.side * 90, 0));
  Json motion = Component(c.kit.hammer.c_str());
  motion["Speed"] = Round(o.speed);
  motion["MaxRota"] = Round(o.swing);
  motion["startRotaNum"] = 180;
  hammer.Add(motion);
  // The head points along the hammer's -z (toward the track) at its centre angle 180.
  Node head("Head");
  head.Turn(V3(0, 180, 0));
  Node arm = SolidBox("Arm", kObstacleTag, V3(0.3, 0.3, o.reach), c.palette.metal);
  arm.At(V3(0, 1.45, o.reach / 2));
  head.Child(std::move(arm));
  Node mallet("Mallet");
  mallet.Tag(kObstacleTag).At(V3(0, 0.85, o.reach));
  mallet.Add(CylinderMesh(kMalletRadius, 1.5, c.palette.hazard)).Add(CapsuleCollider(kMalletRadius, 1.6, 1));
  for (double y : {-0.45, 0.45}) {
    Node band("Band");
    band.At(V3(0, y, 0)).Add(TorusMesh(kMalletRadius, 0.08, c.palette.accent));
    mallet.Child(std::move(band));
  }
  head.Child(std::move(mallet));
  hammer.Child(std::move(head));
  Node pole("Pole");
  pole.At(V3(0, 1, 0)).Add(CylinderMesh(0.3, 2, c.palette.metal));
  hammer.Child(std::move(pole));
  Node knob("Knob");
  knob.At(V3(0, 2.1, 0)).Add(SphereMesh(0.35, c.palette.accent));
  hammer.Child(std::move(knob));
  track.push_back(std::move(hammer));

  // The mallet's centre runs from post - reach (straight across) to post - reach cos(swing).
  const double near = post - o.reach - kMalletRadius;
  const double far = post - o.reach * std::cos(Rad(std::min(o.swing, 90.0))) + kMalletRadius;
  const double lo = o.side > 0 ? near : -far, hi = o.side > 0 ? far : -near;
  const double along = o.reach * std::sin(Rad(std::min(o.swing, 90.0))) + kMalletRadius;
  keepOuts.push_back({o.at - along, o.at + along, std::max(lo, -width / 2), std::min(hi, width / 2), "hammer"});
}

constexpr double kPendulumHead = 0.7;
constexpr double kPendulumClearance = 0.8;  // of the head's centre above the floor at the bottom
constexpr double kBallTop = 1;  // above the floor
// The farthest a physics swing goes from its rest pose: its limit as a quaternion
// component, and up to two steps at its boosted speed past it.
double PendulumSwing(double limit, double speed) { return Deg(2 * std::asin(limit)) + 2 * speed * 2 * 0.02; }

// A head hanging from a gantry over the track, swinging across it about the track's
// line (Tessel's hammer; VozedOvud's hammer, or its bola).
void Pendulum(const Obstacle& o, const PieceContext& c, const Span& span, double width, std::vector<Node>& track,
              std::vector<KeepOut>& keepOuts) {
  const bool bola = o.kind == Obstacle::Kind::Bola;
  const Frame f = span.At(o.at);
  const double pivot = o.reach + kPendulumClearance;
  Node pendulum("Pendulum");
  pendulum.At(c.Local(f.At(o.lateral, pivot))).Turn(V3(0, f.yaw, 0));
  Json motion = Component(bola ? "Obstacle_Bola_Water" : c.kit.hammer.c_str());
  motion["Speed"] = Round(o.speed);
  if (!o.left) motion["left"] = false;
  pendulum.Add(KinematicBody()).Add(motion);
  Node rod = SolidBox("Rod", kObstacleTag, V3(0.25, o.reach, 0.25), c.palette.metal);
  rod.At(V3(0, -o.reach / 2, 0));
  pendulum.Child(std::move(rod));
  Node head("Head");
  head.Tag(kObstacleTag).At(V3(0, -o.reach, 0));
  Json ball;
  ball["type"] = "SphereCollider";
  ball["radius"] = Round(kPendulumHead);
  head.Add(SphereMesh(kPendulumHead, c.palette.hazard)).Add(ball);
  Node band("Band");
  band.Turn(V3(90, 0, 0)).Add(TorusMesh(kPendulumHead, 0.08, c.palette.accent));
  head.Child(std::move(band));
  pendulum.Child(std::move(head));
  track.push_back(std::move(pendulum));
  // The gantry it hangs from, clear of the track's sides.
  const double half = width / 2 + 0.9;
  for (int side : {-1, 1}) {
    Node post("Post");
    post.At(c.Local(f.At(side * half, (pivot + 0.4) / 2))).Turn(V3(0, f.yaw, 0));
    post.Add(CylinderMesh(0.25, pivot + 0.4, c.palette.metal));
    track.push_back(std::move(post));
  }
  Node beam("Beam");
  beam.At(c.Local(f.At(0, pivot + 0.3))).Turn(V3(0, f.yaw, 0)).Add(BoxMesh(V3(2 * half + 0.5, 0.35, 0.35), c.palette.metal));
  track.push_back(std::move(beam));

  // Across the track, where the head comes down to the ball (its top 1 m up).
  double lo = 1e9, hi = -1e9;
  const double swing = PendulumSwing(c.kit.swingLimit, o.speed);
  for (double a = -swing; a <= swing + 1e-9; a += swing / 60) {
    const double height = pivot - o.reach * std::cos(Rad(a));
    if (height - kPendulumHead > kBallTop) continue;
    const double x = o.lateral + o.reach * std::sin(Rad(a));
    lo = std::min(lo, x - kPendulumHead);
    hi = std::max(hi, x + kPendulumHead);
  }
  keepOuts.push_back({o.at - kPendulumHead, o.at + kPendulumHead, std::max(lo, -width / 2), std::min(hi, width / 2),
                      "pendulum", "Head", o.cross});
}

// Arms at ball height turning about a hub on the track: DidUdiv's hammer spinning about
// its vertical, or a rotating piece turned to stand upright under them.
void Spinner(const Obstacle& o, const PieceContext& c, const Span& span, std::vector<Node>& track,
             std::vector<KeepOut>& keepOuts) {
  const Frame f = span.At(o.at);
  Node spinner("Spinner");
  spinner.At(c.Local(f.At(o.lateral))).Turn(V3(0, f.yaw, 0));
  const bool upright = c.kit.physicsPieces;
  Json motion = Component(upright ? c.kit.cylinder.c_str() : c.kit.hammer.c_str());
  if (upright) {
    // Degrees a step: a DidUdiv spinner of the same speed turns as fast.
    motion["speed"] = Round(o.speed);
  } else {
    motion["isCircle"] = true;
    motion["Speed"] = Round(o.speed);
  }
  Node rotor("Rotor");
  Node hub("Hub");
  hub.Tag(kObstacleTag).At(V3(0, 0.7, 0));
  hub.Add(CylinderMesh(0.5, 1.4, c.palette.metal)).Add(CapsuleCollider(0.5, 1.4, 1));
  Node cap("Cap");
  cap.At(V3(0, 0.75, 0)).Add(SphereMesh(0.5, c.palette.accent));
  hub.Child(std::move(cap));
  rotor.Child(std::move(hub));
  for (int k = 0; k < o.arms; ++k) {
    Node arm("Arm");
    arm.Turn(V3(0, 360.0 * k / o.arms, 0));
    Node bar = SolidBox("Bar", kObstacleTag, V3(kArmThickness, 0.8, o.reach), c.palette.hazard);
    bar.At(V3(0, 0.5, o.reach / 2));
    arm.Child(std::move(bar));
    Node tip("Tip");
    tip.At(V3(0, 0.5, o.reach)).Add(SphereMesh(0.45, c.palette.accent));
    arm.Child(std::move(tip));
    rotor.Child(std::move(arm));
  }
  if (upright) {
    // Its z axis up; the arms' own frame turned back so they keep theirs.
    Node axle("Axle");
    axle.Turn(V3(-90, 0, 0)).Add(motion);
    rotor.Turn(V3(90, 0, 0));
    axle.Child(std::move(rotor));
    spinner.Child(std::move(axle));
  } else {
    spinner.Add(motion);
    spinner.Child(std::move(rotor));
  }
  track.push_back(std::move(spinner));
  const double r = o.reach + kArmThickness;
  keepOuts.push_back({o.at - r, o.at + r, o.lateral - r, o.lateral + r, "spinner"});
}

// Arms turning in the plane across the track about a hub above it.
void Windmill(const Obstacle& o, const PieceContext& c, const Span& span, std::vector<Node>& track,
              std::vector<KeepOut>& keepOuts) {
  const Frame f = span.At(o.at);
  const double height = o.reach + 0.25;
  Node mill("Windmill");
  mill.At(c.Local(f.At(o.lateral, height))).Turn(V3(0, f.yaw, 0));
  if (c.kit.physicsPieces) {
    // A spinning hammer: a kinematic body, as fast as a rotating piece of this speed.
    Json motion = Component(c.kit.hammer.c_str());
    motion["isCircle"] = true;
    motion["Speed"] = Round(o.speed * 50);
    mill.Add(KinematicBody()).Add(motion);
  } else {
    Json motion = Component(c.kit.cylinder.c_str());
    motion["speed"] = Round(o.speed);
    mill.Add(motion);
  }
  Node hub("Hub");
  hub.Turn(V3(90, 0, 0)).Add(CylinderMesh(0.5, 1, c.palette.metal));
  mill.Child(std::move(hub));
  for (int k = 0; k < o.arms; ++k) {
    Node arm("Arm");
    arm.Turn(V3(0, 0, 360.0 * k / o.arms));
    Node blade = SolidBox("Blade", kObstacleTag, V3(0.45, o.reach, kArmThickness), c.palette.hazard);
    blade.At(V3(0, o.reach / 2, 0));
    arm.Child(std::move(blade));
    Node tip("Tip");
    tip.At(V3(0, o.reach, 0)).Add(SphereMesh(0.3, c.palette.accent));
    arm.Child(std::move(tip));
    mill.Child(std::move(arm));
  }
  track.push_back(std::move(mill));
  // A mast ahead of the hub carries its axle; it does not turn.
  Node mast("Mast");
  mast.At(c.Local(f.At(o.lateral, height) + f.Flat() * 0.8)).Turn(V3(0, f.yaw, 0));
  Node axle("Axle");
  axle.Turn(V3(90, 0, 0)).Add(CylinderMesh(0.18, 1.2, c.palette.metal));
  mast.Child(std::move(axle));
  Node beam("Beam");
  beam.At(V3(0, 0.9, 0.2)).Add(BoxMesh(V3(0.3, 1.8, 0.3), c.palette.metal));
  mast.Child(std::move(beam));
  track.push_back(std::move(mast));
  const double r = o.reach + 0.35;
  keepOuts.push_back({o.at - 0.6, o.at + 0.6, o.lateral - r, o.lateral + r, "windmill"});
}

// A block sliding across the track between two offsets.
void Mover(const Obstacle& o, const PieceContext& c, const Span& span, std::vector<Node>& track,
           std::vector<KeepOut>& keepOuts) {
  const Frame f = span.At(o.at);
  Node mover("Mover");
  mover.At(c.Local(f.At(o.from))).Turn(V3(0, f.yaw, 0));
  Json motion = Component(c.kit.platform.c_str());
  motion["speed"] = Round(o.speed);
  motion["stopTime"] = Round(o.stop);
  motion["EndPosition"] = Vec(c.Local(f.At(o.to)));
  mover.Add(motion);
  if (c.kit.physicsPieces) mover.Add(KinematicBody());
  Node block = SolidBox("Block", kObstacleTag, V3(o.size, 1.2, o.size), c.palette.hazard);
  block.At(V3(0, 0.6, 0));
  Node band("Band");
  band.At(V3(0, 0.2, 0)).Add(BoxMesh(V3(o.size + 0.02, 0.2, o.size + 0.02), c.palette.accent));
  block.Child(std::move(band));
  mover.Child(std::move(block));
  track.push_back(std::move(mover));
  const double half = o.size / 2;
  keepOuts.push_back({o.at - half, o.at + half, std::min(o.from, o.to) - half, std::max(o.from, o.to) + half, "mover"});
}

// A pyramid of loose crates the ball can knock off the track.
void Crates(const Obstacle& o, const PieceContext& c, const Span& span, std::vector<Node>& track) {
  const Frame f = span.At(o.at);
  for (int row = 0; row < o.rows; ++row) {
    const int count = o.rows - row;
    for (int i = 0; i < count; ++i) {
      const double lateral = o.lateral + (i - (count - 1) / 2.0) * (kCrateSize + 0.04);
      Node crate("Crate");
      crate.Template(c.kit.crateTemplate)
          .At(c.Local(f.At(lateral, kCrateSize / 2 + row * (kCrateSize + 0.01) + 0.005)))
          .Turn(V3(0, f.yaw, 0));
      track.push_back(std::move(crate));
    }
  }
}

// Loose balls side by side across the track.
void Balls(const Obstacle& o, const PieceContext& c, const Span& span, std::vector<Node>& track) {
  const Frame f = span.At(o.at);
  for (int i = 0; i < o.rows; ++i) {
    Node ball("LooseBall");
    ball.Template(c.kit.ballPropTemplate).At(c.Local(f.At(o.lateral + (i - (o.rows - 1) / 2.0) * 1.1, 0.46)));
    track.push_back(std::move(ball));
  }
}

// A curtain across the track that changes the ball's mass.
void MassZone(const Obstacle& o, const PieceContext& c, const Span& span, double width, std::vector<Node>& track) {
  const Frame f = span.At(o.at);
  const bool heavy = o.kind == Obstacle::Kind::MassAdd;
  Node zone("MassZone");
  zone.At(c.Local(f.origin)).Turn(V3(0, f.yaw, 0));
  zone.Add(Component(heavy ? "addPlayerMass" : "cutPlayerMass"));
  // A trigger, so the ball rolls through it; the curtain and bar have no collider.
  zone.Add(BoxCollider(V3(width, 3, 1.2), V3(0, 1.5, 0), true));
  Node curtain("Curtain");
  curtain.At(V3(0, 1.4, 0)).Add(BoxMesh(V3(width, 2.8, 0.08), heavy ? c.palette.zoneAdd : c.palette.zoneCut));
  zone.Child(std::move(curtain));
  Node bar("Bar");
  bar.At(V3(0, 2.9, 0)).Add(BoxMesh(V3(width + 0.8, 0.2, 0.3), c.palette.accent));
  zone.Child(std::move(bar));
  track.push_back(std::move(zone));
}

// VozedOvud's blades: arms at ball height spinning about a hub that slides across the
// track between two offsets; they break the ball.
void Blades(const Obstacle& o, const PieceContext& c, const Span& span, std::vector<Node>& track,
            std::vector<KeepOut>& keepOuts) {
  const Frame f = span.At(o.at);
  Node blades("Blades");
  blades.At(c.Local(f.At(o.from))).Turn(V3(0, f.yaw, 0));
  Json motion = Component("Obstacle_Blades_Water");
  motion["speed"] = Round(o.speed);
  motion["EndPosition"] = Vec(c.Local(f.At(o.to)));
  blades.Add(motion);
  Node hub("Hub");
  hub.Tag(c.kit.deadObstacleTag).At(V3(0, 0.6, 0));
  hub.Add(CylinderMesh(0.3, 1.2, c.palette.metal)).Add(CapsuleCollider(0.3, 1.2, 1));
  blades.Child(std::move(hub));
  for (int k = 0; k < o.arms; ++k) {
    Node arm("Arm");
    arm.Turn(V3(0, 360.0 * k / o.arms, 0));
    Node blade = SolidBox("Blade", c.kit.deadObstacleTag, V3(0.12, 0.35, o.reach), c.palette.hazard);
    blade.At(V3(0, 0.45, o.reach / 2));
    arm.Child(std::move(blade));
    blades.Child(std::move(arm));
  }
  track.push_back(std::move(blades));
  const double r = o.reach + 0.1;
  keepOuts.push_back({o.at - r, o.at + r, std::min(o.from, o.to) - r, std::max(o.from, o.to) + r, "blades", "", o.cross});
}

// A blower at the track's edge, blowing across it in bursts: its wind reaches `reach`
// across the track (the guide's lane may pass through it), its body is kept clear.
void Blower(const Obstacle& o, const PieceContext& c, const Span& span, double width, std::vector<Node>& track,
            std::vector<KeepOut>& keepOuts) {
  const Frame f = span.At(o.at);
  const double edge = o.side * (width / 2 - 0.6);
  Node blower("HairDryer");
  // Facing across the track, toward the far side.
  blower.At(c.Local(f.At(edge))).Turn(V3(0, f.yaw - o.side * 90, 0));
  Json motion = Component("Obstacle_HairDryer_Water");
  motion["speed"] = Round(o.force);
  motion["time_interval"] = Round(o.interval);
  motion["time_length"] = Round(o.burst);
  blower.Add(motion).Add(BoxCollider(V3(2.5, 2, o.reach), V3(0, 1, o.reach / 2), true));
  BlowerLooks(blower, c, V3(0, 0.6, 0.65), V3(0, 0.6, 1.9), V3(90, 0, 0));
  track.push_back(std::move(blower));
  keepOuts.push_back({o.at - 0.8, o.at + 0.8, edge - 0.6, edge + 0.6, "blower"});
}

// A lifting blower standing on the track, off the guide's lane: a ball straying into its
// column is lifted off the track.
void Lift(const Obstacle& o, const PieceContext& c, const Span& span, std::vector<Node>& track,
          std::vector<KeepOut>& keepOuts) {
  const Frame f = span.At(o.at);
  Node lift("HairDryer");
  lift.At(c.Local(f.At(o.lateral))).Turn(V3(0, f.yaw, 0));
  Json motion = Component("Obstacle_HairDryer_Water");
  motion["speed"] = Round(o.force);
  motion["isGoUp"] = true;
  lift.Add(motion).Add(BoxCollider(V3(2, 6, 2), V3(0, 3, 0), true));
  BlowerLooks(lift, c, V3(0, 0.65, 0), V3(0, 1.9, 0), V3(0));
  track.push_back(std::move(lift));
  keepOuts.push_back({o.at - 1.1, o.at + 1.1, o.lateral - 1.1, o.lateral + 1.1, "lift"});
}

// A bumper ring standing on the track: it knocks a ball that runs into it away.
void Torus(const Obstacle& o, const PieceContext& c, const Span& span, std::vector<Node>& track,
           std::vector<KeepOut>& keepOuts) {
  const Frame f = span.At(o.at);
  Node ring("Torus");
  Json motion = Component("Obstacle_Torus_Water");
  motion["speed"] = Round(o.force);
  ring.Template(c.kit.bumperTemplate).At(c.Local(f.At(o.lateral))).Turn(V3(0, f.yaw, 0)).Add(motion);
  track.push_back(std::move(ring));
  keepOuts.push_back({o.at - 1, o.at + 1, o.lateral - 1, o.lateral + 1, "bumper ring"});
}

// A curved flap hinged on the track along its line, tilting about 60 degrees to each
// side and resting a second at each end.
void Curve(const Obstacle& o, const PieceContext& c, const Span& span, std::vector<Node>& track,
           std::vector<KeepOut>& keepOuts) {
  const Frame f = span.At(o.at);
  Node curve("Curve");
  // Turned a quarter so that its x axis runs along the track.
  curve.At(c.Local(f.At(o.lateral))).Turn(V3(0, f.yaw + 90, 0));
  Json motion = Component("Obstacle_Curve_Water");
  motion["Speed"] = Round(o.speed);
  curve.Add(KinematicBody()).Add(motion);
  Node flap = SolidBox("Flap", kObstacleTag, V3(2.4, o.reach, 0.25), c.palette.hazard);
  flap.At(V3(0, o.reach / 2, 0));
  Node rim("Rim");
  rim.At(V3(0, o.reach / 2, 0)).Turn(V3(0, 0, 90)).Add(CylinderMesh(0.16, 2.5, c.palette.accent));
  flap.Child(std::move(rim));
  curve.Child(std::move(flap));
  Node hinge("Hinge");
  hinge.Turn(V3(0, 0, 90)).Add(CylinderMesh(0.22, 2.6, c.palette.metal));
  curve.Child(std::move(hinge));
  track.push_back(std::move(curve));
  // Where the flap comes down to the ball (its top 1 m up), at its steepest.
  const double tilt = 2 * std::asin(0.5) + Rad(2 * o.speed * 0.02);
  const double across = std::min(o.reach, kBallTop / std::cos(tilt)) * std::sin(tilt) + 0.15;
  keepOuts.push_back({o.at - 1.3, o.at + 1.3, o.lateral - across, o.lateral + across, "curve"});
}

// A low bar across the track, its underside `height` above the floor: only a ball small
// enough rolls under it.
void Bar(const Obstacle& o, const PieceContext& c, const Span& span, double width, std::vector<Node>& track) {
  const Frame f = span.At(o.at);
  Node bar = SolidBox("Bar", kObstacleTag, V3(width, 0.5, 0.4), c.palette.hazard);
  bar.At(c.Local(f.At(0, o.height + 0.25))).Turn(V3(0, f.yaw, 0));
  Node band("Band");
  band.Add(BoxMesh(V3(width + 0.02, 0.14, 0.42), c.palette.accent));
  bar.Child(std::move(band));
  track.push_back(std::move(bar));
}

}  // namespace

void PlaceObstacle(const Obstacle& o, const PieceContext& c, const Span& span, double width, std::vector<Node>& track,
                   std::vector<KeepOut>& keepOuts) {
  switch (o.kind) {
    case Obstacle::Kind::Hammer: return Hammer(o, c, span, width, track, keepOuts);
    case Obstacle::Kind::Pendulum: return Pendulum(o, c, span, width, track, keepOuts);
    case Obstacle::Kind::Spinner: return Spinner(o, c, span, track, keepOuts);
    case Obstacle::Kind::Windmill: return Windmill(o, c, span, track, keepOuts);
    case Obstacle::Kind::Mover: return Mover(o, c, span, track, keepOuts);
    case Obstacle::Kind::Crates: return Crates(o, c, span, track);
    case Obstacle::Kind::Balls: return Balls(o, c, span, track);
    case Obstacle::Kind::MassAdd:
    case Obstacle::Kind::MassCut: return MassZone(o, c, span, width, track);
    case Obstacle::Kind::Bola: return Pendulum(o, c, span, width, track, keepOuts);
    case Obstacle::Kind::Blades: return Blades(o, c, span, track, keepOuts);
    case Obstacle::Kind::Blower: return Blower(o, c, span, width, track, keepOuts);
    case Obstacle::Kind::Lift: return Lift(o, c, span, track, keepOuts);
    case Obstacle::Kind::Torus: return Torus(o, c, span, track, keepOuts);
    case Obstacle::Kind::Curve: return Curve(o, c, span, track, keepOuts);
    case Obstacle::Kind::Bar: return Bar(o, c, span, width, track);
  }
}

}  // namespace levelgen
