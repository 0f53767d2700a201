/*
 * Builds the decorations as small node trees, each of which the caller places as one piece. A
 * parent node sits at the decoration's foot or centre and its parts are placed relative to that,
 * so moving the parent moves them all. Only meshes and scale tweens are added, no colliders, so
 * nothing here can stop the ball. Random sizes come from the caller's dice, whose state advances
 * with each draw.
 */
#include "decor.h"

#include <cmath>

namespace levelgen {

double Dice::Next() {
  // The 32-bit product wraps by design. The low bits of such a generator repeat quickly, so the
  // top 24 are used: divided by 2^24 they are exact in a double and stay below 1.
  state_ = state_ * 1664525u + 1013904223u;
  return (state_ >> 8) / 16777216.0;
}

namespace {

constexpr int kRockSegments = 9;

// Grows and shrinks without end between its scale and `to`.
Json Pulse(const V3& to) {
  Json j;
  j["type"] = "TweenLocalScale";
  j["tarScale"] = Vec(to);
  return j;
}

}  // namespace

Node GateArch(double width, const Palette& p) {
  const double x = width / 2 + 0.8, height = 6.4;  // the chase camera, 3.5 m up, passes under the banner
  Node arch("Gate");
  for (int side : {-1, 1}) {
    Node pillar("Pillar");
    pillar.At(V3(side * x, height / 2, 0)).Add(CylinderMesh(0.35, height, p.metal));
    arch.Child(std::move(pillar));
    Node orb("Orb");
    orb.At(V3(side * x, height + 0.45, 0)).Add(SphereMesh(0.45, p.glow)).Add(Pulse(V3(1.35)));
    arch.Child(std::move(orb));
  }
  Node beam("Beam");
  beam.At(V3(0, height, 0)).Add(BoxMesh(V3(2 * x + 0.8, 0.45, 0.5), p.metal));
  arch.Child(std::move(beam));
  Node banner("Banner");
  banner.At(V3(0, height - 0.7, 0)).Add(BoxMesh(V3(2 * x - 0.8, 0.8, 0.12), p.accent));
  arch.Child(std::move(banner));
  Node line("Line");
  line.At(V3(0, 0.006, 0)).Add(BoxMesh(V3(width, 0.012, 0.35), p.wallCap));
  arch.Child(std::move(line));
  return arch;
}

Node Beacon(const V3& base, const Palette& p) {
  Node beacon("Beacon");
  beacon.At(base);
  Node post("Post");
  post.At(V3(0, 0.7, 0)).Add(CylinderMesh(0.1, 1.4, p.metal));
  beacon.Child(std::move(post));
  Node crystal("Crystal");
  // The tween target is a whole scale, not a factor, so it repeats the crystal's upright stretch:
  // about 1.3 times (1, 1.6, 1).
  crystal.At(V3(0, 1.75, 0)).Scale(V3(1, 1.6, 1)).Add(SphereMesh(0.28, p.glow)).Add(Pulse(V3(1.3, 2.1, 1.3)));
  beacon.Child(std::move(crystal));
  return beacon;
}

Node Hoop(const V3& centre, const Frame& facing, double radius, const Palette& p) {
  Node hoop("Hoop");
  hoop.At(centre).Turn(V3(90 + facing.pitch, facing.yaw, 0)).Add(TorusMesh(radius, 0.2, p.accent));
  return hoop;
}

// The order of the draws is part of the result: an added, removed or moved draw changes this
// island and whatever uses the same dice afterwards.
Node Island(const V3& top, Dice& dice, const Palette& p) {
  const double size = 4 + dice.Next() * 4;
  Node island("Island");
  island.At(top);
  Node grass("Grass");
  grass.At(V3(0, -0.3, 0)).Add(CylinderMesh(size, 0.6, p.grass));
  island.Child(std::move(grass));
  // A low-poly stone: its outline shows the facets, which suits a rock, and an island's
  // rock is a few metres across, so the default sphere would spend ~700 triangles on it.
  Node rock("Rock");
  rock.At(V3(0, -1.6, 0)).Scale(V3(size, 2 + dice.Next() * 2, size)).Add(SphereMesh(1, p.rock, kRockSegments));
  island.Child(std::move(rock));
  // Truncation gives 0, 1 or 2 trees: a draw of 0.7 makes 2.1, so 2.
  const int trees = static_cast<int>(dice.Next() * 3);
  for (int i = 0; i < trees; ++i) {
    const double a = dice.Next() * 2 * kPi, d = dice.Next() * size * 0.6;
    const double h = 1.5 + dice.Next() * 2;
    Node tree("Tree");
    tree.At(V3(std::cos(a) * d, 0, std::sin(a) * d));
    Node trunk("Trunk");
    trunk.At(V3(0, h / 2, 0)).Add(CylinderMesh(0.18, h, p.trunk));
    tree.Child(std::move(trunk));
    Node crown("Crown");
    crown.At(V3(0, h + 0.6, 0)).Add(SphereMesh(0.9 + dice.Next() * 0.6, p.leaves));
    tree.Child(std::move(crown));
    island.Child(std::move(tree));
  }
  return island;
}

}  // namespace levelgen
