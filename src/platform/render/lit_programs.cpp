/*
 * Compiles variants of one lit shader by putting feature defines before its shared source.
 */
#include "platform/render/lit_programs.h"

#include <string>

#include "platform/render/shader_sources.h"

namespace rb::render {

GlProgram& LitPrograms::Get(unsigned features) {
  // The feature bits are the index: textured and shadowed give 1 + 4 = 5. From 8 on, at() throws.
  auto& slot = programs_.at(features);
  if (!slot) {
    std::string header = "#version 330 core\n", label = "lit";
    for (auto [bit, name] : {std::pair{kLitTextured, "TEXTURED"}, {kLitTwoSided, "TWO_SIDED"}, {kLitShadowed, "SHADOWED"}}) {
      if (!(features & bit)) continue;
      header += std::string("#define ") + name + "\n";
      label += std::string(" ") + name;
    }
    // If the build throws, the slot stays empty and the next call tries again.
    slot = std::make_unique<GlProgram>((header + shaders::kLitVertexBody).c_str(),
                                       (header + shaders::kLitFragmentBody).c_str(), label);
  }
  return *slot;
}

}  // namespace rb::render
