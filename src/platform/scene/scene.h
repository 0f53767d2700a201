// Scenes: named sets of root objects. One scene is active (the loaded one); the
// persistent scene holds the objects kept across loads. Loading by name or build
// index happens at the start of the next frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rb {

class GameObject;

class Scene {
 public:
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Objects of a loaded scene run their hooks; template storage does not.
  bool isLoaded() const { return loaded_; }

 private:
  friend class World;
  friend class Transform;
  friend class GameObject;
  std::string name_;
  int buildIndex_ = -1;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
 public:
  // Scene files live at <content>/Scenes/<name>.json; the build order is the list in
  // <content>/Scenes/build.json. Both requests take effect at the next frame start.
  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  static Scene* GetActiveScene();
  // Name of the scene at a build index ("" when out of range).
  static std::string SceneNameAt(int buildIndex);
  static int BuildIndexOf(const std::string& name);
  static bool Exists(const std::string& name);
};

}  // namespace rb
