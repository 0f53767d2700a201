/*
 * Turns a tree of nodes into JSON and builds the JSON of the components hung on it. Values equal
 * to a default are mostly left out, and keys keep the order they are set in because `Json` is an
 * ordered type, so reordering assignments changes the files. Lengths and angles pass through
 * `Round` on their way out.
 */
#include "node.h"

#include <cmath>

namespace levelgen {

// 1.23456 becomes 1.235. A small negative such as -0.0004 rounds to minus zero, which compares
// equal to 0 and is replaced by plain 0.0.
double Round(double v) {
  const double r = std::round(v * 1000.0) / 1000.0;
  return r == 0 ? 0.0 : r;  // no "-0"
}

Json Vec(const V3& v) { return Json::array({Round(v.x), Round(v.y), Round(v.z)}); }

// Calls itself for the children and keeps their order. The tree is not changed, so it can be
// written more than once.
Json Node::ToJson() const {
  Json j;
  j["name"] = name_;
  if (!template_.empty()) j["template"] = template_;
  if (!tag_.empty()) j["tag"] = tag_;
  if (!active_) j["active"] = false;
  if (position_ != V3(0)) j["position"] = Vec(position_);
  // Compared after rounding, so a turn of 0.0002 degrees left by yaw arithmetic is not written.
  if (Vec(rotation_) != Vec(V3(0))) j["rotation"] = Vec(rotation_);
  // Written whenever `Scale` was called, even with 1, 1, 1.
  if (hasScale_) j["scale"] = Vec(scale_);
  if (!components_.empty()) j["components"] = components_;
  if (!children_.empty()) {
    Json kids = Json::array();
    for (const Node& child : children_) kids.push_back(child.ToJson());
    j["children"] = std::move(kids);
  }
  return j;
}

namespace {

// The common start of each renderer; the callers add the shape's sizes and then `Surface`, which
// fixes the key order.
Json Mesh(const char* mesh) {
  Json j;
  j["type"] = "MeshRenderer";
  j["mesh"] = mesh;
  return j;
}

// The colour is written even when it is the default; the rest only where it departs from `Look`'s
// defaults.
void Surface(Json& j, const Look& look) {
  j["color"] = look.color;
  if (!look.emission.empty()) j["emission"] = look.emission;
  if (look.transparent) j["transparent"] = true;
  if (!look.castShadows) j["castShadows"] = false;
}

}  // namespace

Json BoxMesh(const V3& size, const Look& look) {
  Json j = Mesh("Box");
  j["size"] = Vec(size);
  Surface(j, look);
  return j;
}

Json CylinderMesh(double radius, double height, const Look& look) {
  Json j = Mesh("Cylinder");
  j["radius"] = Round(radius);
  j["height"] = Round(height);
  Surface(j, look);
  return j;
}

Json SphereMesh(double radius, const Look& look, int segments) {
  Json j = Mesh("Sphere");
  j["radius"] = Round(radius);
  // At 0 the key is left out altogether, not written as 0.
  if (segments > 0) j["segments"] = segments;
  Surface(j, look);
  return j;
}

Json CapsuleMesh(double radius, double height, const Look& look) {
  Json j = Mesh("Capsule");
  j["radius"] = Round(radius);
  j["height"] = Round(height);
  Surface(j, look);
  return j;
}

Json TorusMesh(double radius, double tube, const Look& look) {
  Json j = Mesh("Torus");
  // The tube's radius goes out under the key "thickness".
  j["radius"] = Round(radius);
  j["thickness"] = Round(tube);
  Surface(j, look);
  return j;
}

Json HalfPipeMesh(double radius, double length, double thickness, const Look& look) {
  Json j = Mesh("HalfPipe");
  j["radius"] = Round(radius);
  j["length"] = Round(length);
  j["thickness"] = Round(thickness);
  Surface(j, look);
  return j;
}

// `size` is the full extent, not half: a height of 2 with its centre at 1 reaches from 0 to 2.
Json BoxCollider(const V3& size, const V3& center, bool trigger) {
  Json j;
  j["type"] = "BoxCollider";
  if (trigger) j["isTrigger"] = true;
  if (center != V3(0)) j["center"] = Vec(center);
  j["size"] = Vec(size);
  return j;
}

Json KinematicBody() {
  Json j;
  j["type"] = "Rigidbody";
  j["isKinematic"] = true;
  j["useGravity"] = false;
  return j;
}

Json CapsuleCollider(double radius, double height, int direction, const V3& center) {
  Json j;
  j["type"] = "CapsuleCollider";
  if (center != V3(0)) j["center"] = Vec(center);
  j["radius"] = Round(radius);
  j["height"] = Round(height);
  j["direction"] = direction;
  return j;
}

// Mesh and collider share one size and are both centred on the node, so a box meant to stand on
// the floor must be raised by half its height. An empty tag is allowed: `ToJson` leaves it out.
Node SolidBox(const std::string& name, const std::string& tag, const V3& size, const Look& look) {
  Node n(name);
  n.Tag(tag).Add(BoxMesh(size, look)).Add(BoxCollider(size));
  return n;
}

}  // namespace levelgen
