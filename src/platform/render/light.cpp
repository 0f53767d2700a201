/*
 * Exposes the light's settings as named fields and finds the light in use: Awake enters each light
 * in a component list, and main takes the first active entry.
 */
#include "platform/render/light.h"

#include "platform/render/component_list.h"
#include "platform/scene/registry.h"

namespace rb {

RB_REGISTER_COMPONENT(Light);

void Light::Fields(FieldVisitor& v) {
  v.Field("color", color);
  v.Field("intensity", intensity);
  v.Field("shadows", shadows);
  v.Field("shadowStrength", shadowStrength);
  v.Field("shadowDistance", shadowDistance);
}

void Light::Awake() { render::ComponentList<Light>::Add(this); }

Light* Light::main() {
  auto lights = render::ComponentList<Light>::Active();
  return lights.empty() ? nullptr : lights.front();
}

}  // namespace rb
