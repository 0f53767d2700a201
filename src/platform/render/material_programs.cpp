/*
 * Builds a material's own fragment shader the first time it is asked for and feeds it the
 * material's parameters. Get looks the path up in its map, and on a miss reads the source and
 * constructs a MaterialProgram. That constructor tabulates the active uniforms by name, and
 * SetParameters later matches parameters against the table.
 */
#include "platform/render/material_programs.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/content/resources.h"
#include "platform/core/log.h"
#include "platform/render/shader_sources.h"

namespace rb::render {

MaterialProgram::MaterialProgram(const std::string& fragmentSource, const std::string& label)
    : program_(shaders::kFlatVertex, fragmentSource.c_str(), label) {
  // Locations and types are queried once here, so setting parameters later needs no GL lookups.
  GLint count = 0;
  glGetProgramiv(program_.id(), GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    std::vector<char> name(256);
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program_.id(), static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), &length, &size, &type,
                       name.data());
    std::string uniform(name.data(), static_cast<size_t>(length));
    uniforms_[uniform] = {glGetUniformLocation(program_.id(), uniform.c_str()), type};
  }
}

// glUniform calls write to the program in use, so this one must be current before the call.
void MaterialProgram::SetParameters(const Material& material) const {
  for (const auto& [name, v] : material.parameters) {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) continue;
    const auto [location, type] = it->second;
    // The declared type decides how much of the Vec4 is sent: (0.5, 0, 0, 0) reaches a float as
    // 0.5 and a vec3 as (0.5, 0, 0).
    switch (type) {
      case GL_FLOAT: glUniform1f(location, v.x); break;
      case GL_FLOAT_VEC2: glUniform2f(location, v.x, v.y); break;
      case GL_FLOAT_VEC3: glUniform3f(location, v.x, v.y, v.z); break;
      case GL_FLOAT_VEC4: glUniform4f(location, v.x, v.y, v.z, v.w); break;
      default: break;  // samplers and matrices are the renderer's
    }
  }
}

MaterialProgram* MaterialPrograms::Get(const std::string& shader) {
  if (auto it = programs_.find(shader); it != programs_.end()) return it->second.get();
  auto& slot = programs_[shader];  // an empty entry remembers a broken shader
  const std::string label = "Resources/" + shader + ".frag";
  auto file = resources::FindFile(shader, {".frag"});
  if (!file) {
    log::Error(label + ": shader not found");
    return nullptr;
  }
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream source;
  source << in.rdbuf();
  try {
    slot = std::make_unique<MaterialProgram>(source.str(), label);
  } catch (const std::runtime_error& e) {
    // The slot is still empty, so later calls return nullptr from the first lookup without reading
    // or logging again.
    log::Error(e.what());
  }
  return slot.get();
}

}  // namespace rb::render
