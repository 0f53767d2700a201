// The GLSL 3.30 programs of the renderer.
#pragma once

namespace rb::render::shaders {

// Lit surfaces: colour x texture, ambient plus one directional light with a filtered
// shadow lookup, emission on top.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLightPos;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vNormal = mat3(uNormalMatrix) * aNormal;
  vUv = aUv;
  vLightPos = uLightViewProj * world;
  gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vLightPos;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform int uReceiveShadows;
uniform int uTwoSided;
out vec4 fragColor;

float Lit(float facing) {
  vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
  if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
  float bias = mix(0.004, 0.0008, facing);
  // One lookup: the map's linear filter compares the four nearest texels and blends them.
  return texture(uShadowMap, vec3(p.xy, p.z - bias));
}

void main() {
  vec4 base = uColor * texture(uTexture, vUv);
  vec3 n = normalize(vNormal);
  if (uTwoSided == 1 && !gl_FrontFacing) n = -n;
  float facing = max(dot(n, -uLightDirection), 0.0);
  float shadow = 1.0;
  if (uReceiveShadows == 1 && facing > 0.0) shadow = mix(1.0, Lit(facing), uShadowStrength);
  fragColor = vec4(base.rgb * (uAmbient + uLightColor * facing * shadow) + uEmission, base.a);
}
)";

// Depth from the light, for the shadow map.
inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// The sky: one triangle over the screen at the far plane, coloured by view direction from
// a cube map (the six faces, or the gradient and picture baked into one). The direction
// through the far plane is linear across the screen, so the corners' directions are
// interpolated and never normalised: a cube lookup needs only the way, not the length.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProj;  // of the camera's rotation only
noperspective out vec3 vDirection;
void main() {
  vec2 ndc = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  vec4 far = uInverseViewProj * vec4(ndc, 1.0, 1.0);
  vDirection = far.xyz / far.w;
  gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
noperspective in vec3 vDirection;
uniform samplerCube uCube;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uCube, vDirection).rgb, 1.0); }
)";

// Unlit: vertex colour x texture. The UI (pixel coordinates) and the particles.
inline constexpr const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace rb::render::shaders
