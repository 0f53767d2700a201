// The GLSL 3.30 programs of the renderer.
#pragma once

namespace rb::render::shaders {

// Lit surfaces: colour x texture, ambient plus one directional light with a filtered
// shadow lookup, emission on top. Written for software GL, where every per-pixel step
// shows in the frame rate, even one a uniform flag turns off: the program is built per
// feature set (TEXTURED, TWO_SIDED, SHADOWED, defined after the version line), so a draw
// interpolates and samples only what it uses. The light is diffuse only, so its strength
// is worked out per vertex (exact on flat faces; smooth surfaces are finely divided); the
// light's view is orthographic, so the shadow-map position needs no divide and comes
// biased from the vertex; the map's border lights whatever lies beside it.
inline constexpr const char* kLitVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec3 uLightDirection;  // the way the light travels
out float vFacing;             // cosine of the light on the front face
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWED
out vec3 vShadowPos;           // in the shadow map: texture coordinates and depth
#endif
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vFacing = dot(normalize(mat3(uNormalMatrix) * aNormal), -uLightDirection);
#ifdef TEXTURED
  vUv = aUv;
#endif
#ifdef SHADOWED
  // Surfaces at a grazing angle to the light need a bigger push against self-shadowing.
  float bias = mix(0.004, 0.0008, clamp(abs(vFacing), 0.0, 1.0));
  vShadowPos = (uLightViewProj * world).xyz * 0.5 + 0.5 - vec3(0.0, 0.0, bias);
#endif
  gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kLitFragmentBody = R"(
in float vFacing;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef SHADOWED
in vec3 vShadowPos;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
#endif
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;

void main() {
  vec4 base = uColor;
#ifdef TEXTURED
  base *= texture(uTexture, vUv);
#endif
#ifdef TWO_SIDED
  float light = max(gl_FrontFacing ? vFacing : -vFacing, 0.0);
#else
  float light = max(vFacing, 0.0);
#endif
#ifdef SHADOWED
  // One lookup: the map's linear filter compares the four nearest texels and blends them.
  // Past the light's far plane nothing was drawn into the map: lit.
  float lit = vShadowPos.z < 1.0 ? texture(uShadowMap, vShadowPos) : 1.0;
  light *= mix(1.0, lit, uShadowStrength);
#endif
  fragColor = vec4(base.rgb * (uAmbient + uLightColor * light) + uEmission, base.a);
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
