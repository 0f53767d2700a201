/*
 * Turns scene names and build indices into load requests for the World and answers lookups about
 * the build order. Loading by index first maps the index to a name, so both ways of loading end in
 * the same World request. The name and index lookups share one cached list, while the existence
 * check asks the disk and ignores that list.
 */
#include "platform/scene/scene.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/scene/world.h"

namespace rb {
namespace {

// The build order of the scenes, read from <content>/Scenes/build.json once per
// content root.
const std::vector<std::string>& BuildList() {
  static std::string root;
  static std::vector<std::string> list;
  if (root != paths::ContentRoot()) {
    root = paths::ContentRoot();
    // The new root is already stored, so a missing or broken build.json is not read again until
    // the content root changes.
    list.clear();
    std::ifstream in(root + "/Scenes/build.json");
    if (in) {
      try {
        auto doc = nlohmann::json::parse(in);
        for (auto& name : doc.at("scenes")) list.push_back(name.get<std::string>());
      } catch (const std::exception& e) {
        log::Error(std::string("Scenes/build.json: ") + e.what());
      }
    }
  }
  return list;
}

}  // namespace

void SceneManager::LoadScene(const std::string& name) { World::Get().RequestSceneLoad(name); }

void SceneManager::LoadScene(int buildIndex) {
  std::string name = SceneNameAt(buildIndex);
  if (name.empty()) {
    log::Error(log::Cat("Scene with build index ", buildIndex, " is not in the build list"));
    return;
  }
  LoadScene(name);
}

Scene* SceneManager::GetActiveScene() { return World::Get().activeScene(); }

std::string SceneManager::SceneNameAt(int buildIndex) {
  auto& list = BuildList();
  return buildIndex >= 0 && buildIndex < static_cast<int>(list.size()) ? list[buildIndex] : "";
}

int SceneManager::BuildIndexOf(const std::string& name) {
  auto& list = BuildList();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == name) return static_cast<int>(i);
  }
  return -1;
}

bool SceneManager::Exists(const std::string& name) {
  std::error_code ec;
  // The error_code overload gives false on a file system error instead of throwing.
  return std::filesystem::is_regular_file(paths::ContentRoot() + "/Scenes/" + name + ".json", ec);
}

}  // namespace rb
