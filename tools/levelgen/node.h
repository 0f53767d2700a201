// The scene-object tree of a generated template (content/FORMAT.md), and the
// components the levels are made of. Numbers are written to the millimetre (and the
// thousandth of a degree), so the files read well and come out the same everywhere.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame.h"

namespace levelgen {

using Json = nlohmann::ordered_json;

double Round(double v);
Json Vec(const V3& v);

// How a renderer's surface looks.
struct Look {
  std::string color = "#ffffff";
  std::string emission;  // "": none
  bool transparent = false;
  bool castShadows = true;
};

class Node {
 public:
  explicit Node(std::string name) : name_(std::move(name)) {}

  Node& Rename(std::string name) { name_ = std::move(name); return *this; }
  Node& At(const V3& position) { position_ = position; return *this; }
  Node& Turn(const V3& euler) { rotation_ = euler; return *this; }
  Node& Scale(const V3& scale) { scale_ = scale; hasScale_ = true; return *this; }
  Node& Tag(std::string tag) { tag_ = std::move(tag); return *this; }
  Node& Inactive() { active_ = false; return *this; }
  Node& Template(std::string path) { template_ = std::move(path); return *this; }
  Node& Add(Json component) { components_.push_back(std::move(component)); return *this; }
  Node& Child(Node child) { children_.push_back(std::move(child)); return *this; }

  const V3& position() const { return position_; }
  const std::string& name() const { return name_; }
  const std::string& templatePath() const { return template_; }
  const std::string& tag() const { return tag_; }
  const std::vector<Json>& components() const { return components_; }
  const std::vector<Node>& children() const { return children_; }
  std::vector<Node>& children() { return children_; }

  Json ToJson() const;

 private:
  std::string name_;
  std::string tag_;
  std::string template_;
  bool active_ = true;
  V3 position_{0};
  V3 rotation_{0};
  V3 scale_{1};
  bool hasScale_ = false;
  std::vector<Json> components_;
  std::vector<Node> children_;
};

// Renderers of the primitive shapes (sizes as the MeshRenderer takes them).
Json BoxMesh(const V3& size, const Look& look);
Json CylinderMesh(double radius, double height, const Look& look);
// `segments` 0 keeps the renderer's default detail.
Json SphereMesh(double radius, const Look& look, int segments = 0);
Json CapsuleMesh(double radius, double height, const Look& look);
Json TorusMesh(double radius, double tube, const Look& look);
Json HalfPipeMesh(double radius, double length, double thickness, const Look& look);

Json BoxCollider(const V3& size, const V3& center = V3(0), bool trigger = false);
// A body moved by its own component's kinematic moves (with the colliders below it).
Json KinematicBody();
// direction: 0 x, 1 y, 2 z.
Json CapsuleCollider(double radius, double height, int direction, const V3& center = V3(0));

// A box that is seen and collides, tagged.
Node SolidBox(const std::string& name, const std::string& tag, const V3& size, const Look& look);

}  // namespace levelgen
