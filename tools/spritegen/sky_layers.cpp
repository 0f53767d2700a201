/*
 * Turns a JSON list of layer descriptions into functions from a view direction to a colour, then
 * paints a picture by calling them at each pixel. ReadSkyLayers checks an entry and hands a Params
 * reader to the builder for its kind. The builder reads its parameters once and returns a closure
 * that holds them by value, so the JSON is no longer needed when PaintSky runs. PaintSky blends
 * the closures' results in list order.
 */
#include "sky_layers.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace spritegen {
namespace {

// Scales the colour's own alpha instead of replacing it: alpha 0.5 with a = 0.8 gives 0.4.
Rgba WithAlpha(Rgba c, float a) {
  c.a *= std::clamp(a, 0.0f, 1.0f);
  return c;
}

float Degrees(float radians) { return radians * 180.0f / kPi; }
// Rounding can leave a unit vector's y slightly above 1, where asin returns NaN; the clamp
// prevents that, as it does for acos in AngleBetween.
float Pitch(Dir d) { return Degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f))); }
float Yaw(Dir d) { return std::atan2(d.x, d.z); }  // radians
float AngleBetween(Dir a, Dir b) { return Degrees(std::acos(std::clamp(Dot(a, b), -1.0f, 1.0f))); }

// Reads one layer's parameters, with defaults, and names the place in every error.
class Params {
 public:
  // Keeps references to the JSON and the colour scope, so a Params must not outlive them. The
  // builders are done with it when they return.
  Params(const Json& json, const ColorScope& colors, std::string where)
      : json_(json), colors_(colors), where_(std::move(where)) {}
  float Num(const char* key, float fallback) const {
    return json_.contains(key) ? Number(json_.at(key), where_ + "." + key) : fallback;
  }
  uint32_t Seed() const { return static_cast<uint32_t>(Num("seed", 1)); }
  Rgba Color(const char* key, const char* fallback) const {
    const std::string c = json_.contains(key) ? String(json_.at(key), where_ + "." + key) : fallback;
    return colors_.Resolve(c, where_ + "." + key);
  }
  std::vector<Rgba> Colors(size_t at_least) const {
    const Json& list = Need(json_, "colors", where_);
    std::vector<Rgba> out;
    for (const auto& c : list) out.push_back(colors_.Resolve(String(c, where_ + ".colors"), where_ + ".colors"));
    if (out.size() < at_least) Fail(where_ + ".colors", "needs at least " + std::to_string(at_least) + " colours");
    return out;
  }
  Vec2 Pair(const char* key, Vec2 fallback) const {
    return json_.contains(key) ? Point(json_.at(key), where_ + "." + key) : fallback;
  }

 private:
  const Json& json_;
  const ColorScope& colors_;
  std::string where_;
};

// The star of a grid cell, if it has one: a direction and an angular radius.
struct Star {
  bool lit = false;
  Dir at;
  float size = 0, brightness = 0;
};

// Picks a point inside the grid cell and pushes it out to the unit sphere. The result depends only
// on the arguments, so all pixels that look at a cell agree on its star.
Star CellStar(int x, int y, int z, float grid, float density, Vec2 size, uint32_t seed) {
  Star s;
  if (LatticeValue(x, y, z, seed) >= density) return s;
  const float px = (static_cast<float>(x) + LatticeValue(x, y, z, seed + 1)) / grid;
  const float py = (static_cast<float>(y) + LatticeValue(x, y, z, seed + 2)) / grid;
  const float pz = (static_cast<float>(z) + LatticeValue(x, y, z, seed + 3)) / grid;
  const float len = std::sqrt(px * px + py * py + pz * pz);
  // A point this close to the origin has no usable direction to divide out.
  if (len < 1e-3f) return s;
  const Dir at{px / len, py / len, pz / len};
  // Only a point that lands in its own cell on the sphere counts, so each star is
  // found once and the cells deep inside or outside the sphere add none.
  auto cell = [grid](float v) { return static_cast<int>(std::floor(v * grid)); };
  // With grid 30, the point (0.21, 0.31, 0.51) of cell (6, 9, 15) has length 0.63 and moves to
  // about (0.33, 0.49, 0.81), which is cell (9, 14, 24), so it is dropped.
  if (cell(at.x) != x || cell(at.y) != y || cell(at.z) != z) return s;
  const float pick = LatticeValue(x, y, z, seed + 4);
  // Cubing pick favours small stars: with sizes 0.3 to 0.7, a pick of 0.5 gives size 0.35 and
  // brightness 0.775.
  s = {true, at, size.x + (size.y - size.x) * pick * pick * pick, 0.55f + 0.45f * pick};
  return s;
}

SkyLayer Stars(const Params& p) {
  const float grid = std::max(p.Num("grid", 30), 4.0f), density = p.Num("density", 0.3f);
  const float above = p.Num("above", -1), opacity = p.Num("opacity", 1);
  const Vec2 size = p.Pair("size", {0.3f, 0.7f});
  const Rgba color = p.Color("color", "#ffffff");
  const uint32_t seed = p.Seed();
  return [=](Dir d) {
    if (d.y < above - 0.05f) return Rgba{};
    const int cx = static_cast<int>(std::floor(d.x * grid)), cy = static_cast<int>(std::floor(d.y * grid));
    const int cz = static_cast<int>(std::floor(d.z * grid));
    float light = 0;
    // A star's light can spill over its cell's border, so the neighbours are searched too. With
    // grid 30 a cell spans about 1.9 degrees, well above the default radii of 0.3 to 0.7.
    for (int x = cx - 1; x <= cx + 1; ++x)
      for (int y = cy - 1; y <= cy + 1; ++y)
        for (int z = cz - 1; z <= cz + 1; ++z) {
          const Star s = CellStar(x, y, z, grid, density, size, seed);
          if (!s.lit) continue;
          // A texel is about 0.35 degrees: smaller stars would turn into magnified squares.
          const float a = AngleBetween(d, s.at) / std::max(s.size, 0.3f);
          // At one radius from the centre 37 percent of the light remains, at two radii 2 percent.
          // Overlapping stars add up, and the sum is capped below.
          light += s.brightness * std::exp(-a * a);
        }
    return WithAlpha(color, opacity * std::min(light * 1.3f, 1.0f) * Smooth(above - 0.05f, above + 0.05f, d.y));
  };
}

SkyLayer Clouds(const Params& p) {
  const float cover = p.Num("cover", 0.45f), scale = p.Num("scale", 1.2f), opacity = p.Num("opacity", 0.9f);
  const Rgba light = p.Color("color", "#ffffff"), shade = p.Color("shade", "#b8c6dc");
  const uint32_t seed = p.Seed();
  return [=](Dir d) {
    if (d.y <= 0) return Rgba{};
    // The deck is a plane above the viewer: far clouds crowd toward the horizon.
    const float k = scale / (d.y + 0.12f);
    // The 0.12 in k keeps it finite at the horizon. With scale 1.2, k grows from about 1.07
    // overhead to nearly 10 at the horizon, which packs the noise tighter there.
    const float n = Fbm(d.x * k, d.z * k, 0.5f, seed);
    const float edge = 1 - cover;
    // More cover lowers the noise threshold: 0.45 starts clouds at n = 0.47 and makes them fully
    // dense at 0.77. The second factor fades the deck out toward the horizon.
    const float a = Smooth(edge - 0.08f, edge + 0.22f, n) * Smooth(0.0f, 0.18f, d.y);
    return WithAlpha(Mix(shade, light, Smooth(edge, edge + 0.3f, n)), opacity * a);
  };
}

SkyLayer Nebula(const Params& p) {
  const std::vector<Rgba> colors = p.Colors(2);
  const float scale = p.Num("scale", 2), opacity = p.Num("opacity", 0.6f);
  const Vec2 band = p.Pair("band", {0, 0});
  // A tilt of 0 points the axis straight up, so the band follows the horizon; a tilt of 25 lowers
  // the axis to pitch 65.
  const Dir axis = FromYawPitch(40, 90 - band.x);  // the normal of the band's great circle
  const uint32_t seed = p.Seed();
  return [=](Dir d) {
    const float n = Fbm(d.x * scale + 7, d.y * scale, d.z * scale, seed);
    float a = Smooth(0.42f, 0.62f, n);  // fractal sums rarely stray far from 0.5
    if (band.y > 0) {
      // The dot product is the sine of the angle off the great circle. With width 0.35, a
      // direction 20 degrees off keeps about 38 percent. A width of 0 skips this and leaves the
      // gas over the whole sky.
      const float off = Dot(d, axis) / band.y;
      a *= std::exp(-off * off);
    }
    // The colour comes from a second noise, at twice the frequency and with another seed, so hue
    // varies separately from density.
    return WithAlpha(Ramp(colors, Smooth(0.4f, 0.6f, Fbm(d.x * scale * 2, d.y * scale * 2, d.z * scale * 2, seed + 9))),
                     opacity * a);
  };
}

SkyLayer Aurora(const Params& p) {
  const std::vector<Rgba> colors = p.Colors(2);
  const int bands = std::max(1, static_cast<int>(p.Num("bands", 2)));
  const float at = p.Num("at", 18), height = std::max(p.Num("height", 16), 1.0f), opacity = p.Num("opacity", 0.8f);
  const uint32_t seed = p.Seed();
  return [=](Dir d) {
    const float pitch = Pitch(d), yaw = Yaw(d);
    // Noise read round a circle of yaw is periodic, so the curtains close on themselves.
    const float cx = std::cos(yaw), cz = std::sin(yaw);
    Rgba out{};  // where two curtains overlap, the brighter one shows
    for (int b = 0; b < bands; ++b) {
      const auto s = seed + static_cast<uint32_t>(b) * 17u;
      // Each further band starts 10 degrees higher. The sine's factor 2 + b is a whole number, so
      // this wave also closes where yaw jumps from pi to -pi.
      const float edge = at + 10.0f * b + 9 * (Fbm(cx * 1.6f, cz * 1.6f, static_cast<float>(b), s) - 0.5f) * 2 +
                         4 * std::sin(yaw * static_cast<float>(2 + b) + static_cast<float>(b));
      const float above = pitch - edge;
      if (above < -1.5f) continue;
      // The max holds the decay at 1 below the edge, where Smooth does the fade-in. With height
      // 16, a point 16 degrees above the edge keeps 37 percent.
      const float rise = std::exp(-std::max(above, 0.0f) / height) * Smooth(-1.5f, 0.8f, above);
      // This noise ignores pitch, so each ray runs straight up its curtain. Its circle of radius
      // 14, against 1.6 for the edge, makes the rays much finer than the waves.
      const float rays = 0.35f + 0.65f * Fbm(cx * 14, cz * 14, static_cast<float>(b) + 0.5f, s + 3, 3);
      const Rgba c = WithAlpha(Ramp(colors, above / (2 * height)), opacity * rise * rays);
      if (c.a > out.a) out = c;
    }
    return out;
  };
}

SkyLayer Swirl(const Params& p) {
  const std::vector<Rgba> colors = p.Colors(2);
  // Only a whole number of arms lets the stripes meet where yaw wraps round, so 5.5 becomes 6.
  const float arms = std::round(std::max(p.Num("arms", 6), 1.0f)), twist = p.Num("twist", 2.5f);
  const float opacity = p.Num("opacity", 0.35f);
  return [=](Dir d) {
    const float from_top = (90 - Pitch(d)) / 180;  // 0 at the zenith, 0.5 on the horizon
    const float phase = Yaw(d) * arms + from_top * twist * 2 * kPi;
    const float stripe = Smooth(-0.25f, 0.25f, std::sin(phase));
    const Rgba c = Mix(colors[0], colors[1], stripe);
    return WithAlpha(c, opacity * (1 - Smooth(0.35f, 0.62f, from_top)));
  };
}

SkyLayer Disc(const Params& p) {
  const Vec2 at = p.Pair("at", {0, 30});
  const Dir centre = FromYawPitch(at.x, at.y);
  const float radius = p.Num("radius", 3), glow = p.Num("glow", 0), opacity = p.Num("opacity", 1);
  const Rgba color = p.Color("color", "#ffffff"), glow_color = p.Color("glowColor", "#ffffff00");
  const Vec2 off = p.Pair("shadow", {0, 0});
  const bool cut = off.x != 0 || off.y != 0;
  const Dir shadow = FromYawPitch(at.x + off.x, at.y + off.y);
  return [=](Dir d) {
    const float ang = AngleBetween(d, centre);
    float body = Smooth(radius + 0.15f, radius - 0.15f, ang);
    // Keeps only what lies outside a second disc of the same radius, centred at the shadow offset.
    if (cut) body *= Smooth(radius - 0.15f, radius + 0.15f, AngleBetween(d, shadow));
    const float halo = glow > 0 ? std::exp(-std::max(ang - radius, 0.0f) / glow) * glow_color.a : 0;
    // Lays the body over the halo: body 0.5 and halo 0.4 give a = 0.7, and the body's share of the
    // colour is 0.5 / 0.7 = 0.71. The early return keeps that division away from zero.
    const float a = body + halo * (1 - body);
    if (a <= 0) return Rgba{};
    const Rgba c = Mix(glow_color, color, a > 0 ? body / a : 0);
    return Rgba{c.r, c.g, c.b, opacity * a};
  };
}

}  // namespace

std::vector<SkyLayer> ReadSkyLayers(const Json& layers, const ColorScope& colors, const std::string& where) {
  if (!layers.is_array()) Fail(where, "layers must be a list");
  std::vector<SkyLayer> out;
  for (size_t i = 0; i < layers.size(); ++i) {
    const std::string w = where + ".layers[" + std::to_string(i) + "]";
    const Json& layer = layers[i];
    if (!layer.is_object() || layer.size() != 1) Fail(w, "a layer is an object with one kind key");
    // The size test above guarantees that begin() has an entry to point at.
    const std::string kind = layer.begin().key();
    const Json& params = layer.begin().value();
    const std::string pw = w + "." + kind;
    const Params p(params, colors, pw);
    // The comma operator runs CheckKeys before the builder reads anything. A new kind needs a
    // branch here with its own key list.
    if (kind == "stars") CheckKeys(params, {"grid", "density", "size", "color", "seed", "above", "opacity"}, pw), out.push_back(Stars(p));
    else if (kind == "clouds") CheckKeys(params, {"cover", "scale", "color", "shade", "seed", "opacity"}, pw), out.push_back(Clouds(p));
    else if (kind == "nebula") CheckKeys(params, {"colors", "scale", "seed", "band", "opacity"}, pw), out.push_back(Nebula(p));
    else if (kind == "aurora") CheckKeys(params, {"colors", "bands", "at", "height", "seed", "opacity"}, pw), out.push_back(Aurora(p));
    else if (kind == "swirl") CheckKeys(params, {"colors", "arms", "twist", "opacity"}, pw), out.push_back(Swirl(p));
    else if (kind == "disc") CheckKeys(params, {"at", "radius", "color", "glow", "glowColor", "shadow", "opacity"}, pw), out.push_back(Disc(p));
    else Fail(w, "unknown sky layer \"" + kind + "\"");
  }
  return out;
}

std::vector<uint8_t> PaintSky(const std::vector<SkyLayer>& layers, int width, int height) {
  Canvas canvas(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The half-pixel offset samples the texel's centre, and one direction serves all layers.
      const Dir d = EquirectDirection(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, width, height);
      for (const auto& layer : layers) canvas.Blend(x, y, layer(d));
    }
  }
  return canvas.ToRgba8();
}

}  // namespace spritegen
