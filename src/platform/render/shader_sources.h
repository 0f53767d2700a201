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

// The sky: one triangle over the screen at the far plane, coloured by view direction: the
// six faces, or the gradient with the picture layer over it (one lookup per pixel).
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vNdc = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProj;  // of the camera's rotation only
uniform int uFaces;
uniform samplerCube uCube;
uniform int uLayer;
uniform sampler2D uPicture;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
out vec4 fragColor;
void main() {
  vec4 far = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w);
  if (uFaces == 1) {
    fragColor = vec4(texture(uCube, dir).rgb, 1.0);
  } else {
    vec4 c = dir.y >= 0.0 ? mix(uHorizon, uTop, sqrt(dir.y)) : mix(uHorizon, uBottom, sqrt(-dir.y));
    if (uLayer == 1) {
      // Equirectangular: u = 0 along +z turning toward +x, v = 1 at the zenith.
      vec2 uv = vec2(atan(dir.x, dir.z) * 0.15915494 + 1.0, 0.5 + asin(clamp(dir.y, -1.0, 1.0)) * 0.31830989);
      vec4 p = texture(uPicture, uv);
      c.rgb = mix(c.rgb, p.rgb, p.a);
    }
    fragColor = vec4(c.rgb, 1.0);
  }
}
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
