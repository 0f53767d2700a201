// Scene, level and layout files: any text either builds as a scene and as a template
// (with the UI components registered, so that their fields are read too), or is
// refused with DataError naming the place.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  rb::World& world = rb::World::Get();
  try {
    rb::BuildScene(doc, "Scenes/Fuzz.json", world.CreateScene("Fuzz"));
    world.RunFrame(1.0f / 60);
  } catch (const rb::DataError&) {
  }
  try {
    rb::BuildTemplate(doc, "Resources/Fuzz.prefab.json");
  } catch (const rb::DataError&) {
  }
  rb::ClearTemplates();
  world.Reset();
  return 0;
}
