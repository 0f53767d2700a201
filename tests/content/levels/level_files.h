// What the tests of the built levels share: reading a level file's node tree, and a
// fixture whose world loads templates from the build's content folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "gameplay/autopilot/autopilot_guide.h"
#include "platform/core/paths.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"

namespace level_files {

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// Visits every node of a template file.
inline void EachNode(const nlohmann::json& node, const std::function<void(const nlohmann::json&)>& visit) {
  visit(node);
  for (const auto& child : node.value("children", nlohmann::json::array())) EachNode(child, visit);
}

// The route a level's "GuidePath" carries, or nullptr.
inline const AutopilotGuide* Guide(const rb::GameObject* level) {
  const rb::Transform* holder = level->transform().Find("GuidePath");
  return holder ? holder->gameObject()->GetComponent<AutopilotGuide>() : nullptr;
}

class BuiltContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rb::World::Get().Reset();
    rb::ClearTemplates();
    previous_ = rb::paths::ContentRoot();
    rb::paths::SetContentRoot(RB_CONTENT_DIR);
  }
  void TearDown() override {
    rb::World::Get().Reset();
    rb::ClearTemplates();
    rb::paths::SetContentRoot(previous_);
  }

 private:
  std::string previous_;
};

// Built levels loaded as live copies into a scene of their own, placed as their level
// root places them (their own placement kept).
class BuiltLevelsTest : public BuiltContentTest {
 protected:
  void SetUp() override {
    BuiltContentTest::SetUp();
    rb::World::Get().CreateScene("Levels");
  }
  static rb::GameObject* LoadCopy(const std::string& path) {
    const rb::GameObject* level = rb::LoadTemplate(path);
    EXPECT_NE(level, nullptr) << path;
    return level ? rb::Instantiate(level, nullptr) : nullptr;
  }
};

}  // namespace level_files
