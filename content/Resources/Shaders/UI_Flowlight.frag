#version 330 core
// A band of light sweeping over a UI image: a wide soft band and a thin bright one a
// little behind it, both slanted, crossing the sprite's rectangle every 2 / _MoveSpeed
// seconds. The widths are squared half-widths in shares of the sprite's width.
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 _FlowlightColor;
uniform float _Power;
uniform float _MoveSpeed;
uniform float _LargeWidth;
uniform float _LittleWidth;
uniform float _SkewRadio;
uniform float _Lengthlitandlar;
uniform float _MoveTime;
uniform float _WidthRate;
uniform float _HeightRate;
uniform float _XOffset;
uniform float _YOffset;
out vec4 fragColor;

void main() {
  vec4 base = vColor * texture(uTexture, vUv);
  vec2 uv = vec2((vUv.x - _XOffset) / max(_WidthRate, 1e-4), (vUv.y - _YOffset) / max(_HeightRate, 1e-4));
  float x = uv.x + (uv.y - 0.5) * _SkewRadio;
  float margin = _Lengthlitandlar + 0.5 * _SkewRadio + 0.25;
  float centre = fract(_MoveTime * _MoveSpeed * 0.5) * (1.0 + 2.0 * margin) - margin;
  float large = exp(-(x - centre) * (x - centre) / max(_LargeWidth, 1e-6));
  float near = x - centre + _Lengthlitandlar;
  float little = exp(-near * near / max(_LittleWidth, 1e-6));
  float light = (large + little) * _Power;
  fragColor = vec4(base.rgb + _FlowlightColor.rgb * _FlowlightColor.a * light * base.a, base.a);
}
