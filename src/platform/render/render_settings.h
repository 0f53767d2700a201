// Scene-wide look: the sky material and the ambient light. The level roots set the sky
// box at run time; it stays until the next one is set.
#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/render/material.h"

namespace rb {

class RenderSettings {
 public:
  // Nullptr: cameras that clear to the sky clear to their background colour.
  static std::shared_ptr<const Material> skybox() { return skybox_; }
  static void setSkybox(std::shared_ptr<const Material> material) { skybox_ = std::move(material); }
  // Light that reaches every surface, shadowed or not.
  static Color ambientLight() { return ambient_; }
  static void setAmbientLight(const Color& c) { ambient_ = c; }

 private:
  static inline std::shared_ptr<const Material> skybox_;
  static inline Color ambient_{0.45f, 0.47f, 0.52f, 1};
};

}  // namespace rb
