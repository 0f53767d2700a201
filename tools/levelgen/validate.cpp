/*
 * Checks a finished level tree against what its mode allows, and stops at the first breach by
 * throwing through Fail. ValidateLevel first looks up the required nodes by path, then the solid
 * finish and death boxes, and last has a Validator walk the whole tree, root included. The
 * Validator turns the kit into sets of permitted templates and tags once, then tests each node
 * against them.
 */
#include "validate.h"

#include <sstream>

#include "common/json_read.h"
#include "palette.h"

namespace levelgen {

namespace {

using content_tools::Fail;

// Walks down one name per "/" part, starting at the children of `from`, so the path leaves out the
// name of `from` itself. Among siblings of the same name the last one wins; an empty path gives
// `from` back.
const Node* Find(const Node& from, const std::string& path) {
  const Node* at = &from;
  std::istringstream parts(path);
  for (std::string part; std::getline(parts, part, '/');) {
    const Node* next = nullptr;
    for (const Node& child : at->children()) {
      if (child.name() == part) next = &child;
    }
    if (!next) return nullptr;
    at = next;
  }
  return at;
}

bool Has(const Node& node, const std::string& type) {
  for (const Json& c : node.components()) {
    if (c.value("type", "") == type) return true;
  }
  return false;
}

// Some node at or below `node` is tagged `tag` and has a solid box.
bool HasSolid(const Node& node, const std::string& tag) {
  if (node.tag() == tag) {
    for (const Json& c : node.components()) {
      // The tag and the box must sit on the same node. A box that doesn't mention isTrigger counts
      // as solid.
      if (c.value("type", "") == "BoxCollider" && !c.value("isTrigger", false)) return true;
    }
  }
  for (const Node& child : node.children()) {
    if (HasSolid(child, tag)) return true;
  }
  return false;
}

class Validator {
 public:
  Validator(const ModeKit& kit, std::string file) : kit_(kit), file_(std::move(file)) {
    for (const std::string* t : {&kit.coinTemplate, &kit.keyTemplate, &kit.springTemplate, &kit.crateTemplate,
                                 &kit.ballPropTemplate, &kit.sizeTemplate, &kit.checkpointTemplate, &kit.bumperTemplate}) {
      if (!t->empty()) templates_.insert(*t);
    }
    for (const std::string* t : {&kit.wallTag, &kit.winTag, &kit.deadTag, &kit.deadObstacleTag}) {
      if (!t->empty()) tags_.insert(*t);
    }
  }

  void Visit(const Node& node, const std::string& path) const {
    const std::string where = file_ + ": " + path;
    for (const Json& c : node.components()) {
      const std::string type = c.value("type", "");
      if (!kit_.components.count(type)) Fail(where, kit_.name + " levels hold no component \"" + type + "\"");
    }
    if (!node.templatePath().empty() && !templates_.count(node.templatePath())) {
      Fail(where, "\"" + node.templatePath() + "\" is not one of the " + kit_.name + " props");
    }
    if (!node.tag().empty() && !tags_.count(node.tag())) {
      Fail(where, "the tag \"" + node.tag() + "\" means nothing in " + kit_.name);
    }
    // These components move their node through physics, so where the kit has physicsPieces the
    // Rigidbody must be on that same node; one on a parent or child doesn't count.
    bool driven = Has(node, kit_.platform) || Has(node, kit_.hammer);
    for (const char* swing : {"Obstacle_Bola_Water", "Obstacle_Curve_Water"}) driven = driven || Has(node, swing);
    if (kit_.seesawSwings) driven = driven || Has(node, kit_.seesaw) || Has(node, "Obstacle_QiaoQiaoBan");
    if (kit_.physicsPieces && driven && !Has(node, "Rigidbody")) {
      Fail(where, "a piece moved through the physics engine needs its kinematic body");
    }
    for (const Node& child : node.children()) Visit(child, path + "/" + child.name());
  }

 private:
  const ModeKit& kit_;
  std::string file_;
  std::set<std::string> templates_;
  // Filled before the constructor's body runs, which adds the kit's own tags to these three.
  std::set<std::string> tags_ = {kPathTag, kPipeTag, kObstacleTag};
};

}  // namespace

void ValidateLevel(const Node& level, const ModeKit& kit, const std::string& file) {
  for (const std::string& path : kit.requiredNodes) {
    if (!Find(level, path)) Fail(file, "the level has no \"" + path + "\" (" + kit.name + "'s level root needs it)");
  }
  if (!kit.winTag.empty()) {
    const Node* finish = Find(level, kit.finishNode);
    if (!finish || !HasSolid(*finish, kit.winTag)) {
      Fail(file, "its finish \"" + kit.finishNode + "\" has no solid box tagged \"" + kit.winTag + "\"");
    }
  }
  // Unlike the finish, this box may be anywhere in the level.
  if (!kit.deadTag.empty() && !HasSolid(level, kit.deadTag)) {
    Fail(file, "nothing below the track is tagged \"" + kit.deadTag + "\"");
  }
  Validator(kit, file).Visit(level, level.name());
}

}  // namespace levelgen
