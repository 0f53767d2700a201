// Scene and template files: human-readable JSON trees of objects with their
// components and serialised fields (format reference: content/FORMAT.md).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.h"

namespace rb {

class GameObject;
class Scene;
class Transform;

// A file that cannot be read, parsed or built. The message names the file and the
// place in the tree: "Scenes/sceneMain_Sky.json: Canvas/UI_Main: component 'Buton' is
// not a known component class".
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Builds <content>/Scenes/<name>.json into the scene and activates it. Throws DataError.
bool LoadSceneFile(const std::string& name, Scene* into);
// Builds the objects of a scene document (the parsed file) into the scene; `label`
// names the source in errors.
void BuildScene(const nlohmann::json& doc, const std::string& label, Scene* into);

// The template at <content>/Resources/<path>.prefab.json, loaded once and kept in
// template storage (its hooks never run); nullptr and a logged DataError when it is
// missing or broken. Instantiate() makes live copies.
const GameObject* LoadTemplate(const std::string& path);
// Builds a template from a parsed document (tests, generated content).
const GameObject* BuildTemplate(const nlohmann::json& doc, const std::string& label);
// Forgets every loaded template (tests; content reloads).
void ClearTemplates();

// A colour as the data files write it: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] (alpha 1
// when left out); nullopt for anything else, which the caller reports in its own terms.
std::optional<Color> ParseColor(const nlohmann::json& j);

}  // namespace rb
