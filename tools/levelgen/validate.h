// The check every built level passes before anything is written: the nodes its mode's
// level root and the autopilot look for are there, every component is one the mode's
// levels may hold, every template one of its props, every tag one its ball or props
// know, and every piece that moves through the physics engine has its body.
#pragma once

#include <string>

#include "mode_kit.h"
#include "node.h"

namespace levelgen {

// Throws content_tools::RecipeError naming the file and the node.
void ValidateLevel(const Node& level, const ModeKit& kit, const std::string& file);

}  // namespace levelgen
