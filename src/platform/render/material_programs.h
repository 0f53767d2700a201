// The programs of materials that bring their own shader: the flat vertex stage with the
// material's fragment stage, built once per shader, and the material's named
// parameters set on the uniforms of those names by each uniform's type.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/gl_program.h"
#include "platform/render/material.h"

namespace rb::render {

class MaterialProgram {
 public:
  MaterialProgram(const std::string& fragmentSource, const std::string& label);
  GlProgram& program() { return program_; }
  // Parameters the program has no uniform for are left out.
  void SetParameters(const Material& material) const;

 private:
  GlProgram program_;
  std::map<std::string, std::pair<GLint, GLenum>> uniforms_;  // location, type
};

class MaterialPrograms {
 public:
  // The program of the shader at the resource path; nullptr (one logged error per
  // shader) when its file is missing or does not build.
  MaterialProgram* Get(const std::string& shader);

 private:
  std::map<std::string, std::unique_ptr<MaterialProgram>> programs_;
};

}  // namespace rb::render
