// The lit program per feature set, built on first use. Software GL runs every input and
// branch of a shader on every pixel, even where a uniform flag turns it off, so each draw
// uses the program that does only what it needs.
#pragma once

#include <array>
#include <memory>

#include "platform/render/gl_program.h"

namespace rb::render {

enum LitFeature : unsigned { kLitTextured = 1, kLitTwoSided = 2, kLitShadowed = 4 };

class LitPrograms {
 public:
  // Throws std::runtime_error with the compiler's log when the program does not build.
  GlProgram& Get(unsigned features);

 private:
  std::array<std::unique_ptr<GlProgram>, 8> programs_;
};

}  // namespace rb::render
