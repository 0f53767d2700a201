// The picture layer of a sky material: an equirectangular texture (equirect.h) painted
// from layers that are functions of the view direction alone, so it has no seam and no
// pinch at the poles. Its alpha is how much of it covers the material's gradient.
//
//   {"stars":  {"grid": 30, "density": 0.3, "size": [0.3, 0.7], "color": "#ffffff", "seed": 1, "above": -0.1}}
//              one star per grid cell with the given chance; sizes are angular radii in degrees
//              (at least 0.3: a texel of a 1024-wide picture spans 0.35)
//   {"clouds": {"cover": 0.45, "scale": 1.2, "color": "#ffffff", "shade": "#b8c6dc", "opacity": 0.9, "seed": 2}}
//              a cloud deck above the horizon, seen in perspective
//   {"nebula": {"colors": ["#5b2a9e", "#ff8ad8"], "scale": 2, "opacity": 0.6, "seed": 3, "band": [25, 0.35]}}
//              fractal gas; "band" [tilt degrees, width] keeps it near a tilted great circle
//   {"aurora": {"colors": ["#3dff9a", "#8a5cff"], "bands": 2, "at": 18, "height": 16, "opacity": 0.8, "seed": 4}}
//              curtains that rise from a wavy lower edge at pitch "at"
//   {"swirl":  {"colors": ["#ff8fc7", "#ffffff"], "arms": 6, "twist": 2.5, "opacity": 0.35}}
//              spiral stripes round the zenith that fade toward the horizon
//   {"disc":   {"at": [yaw, pitch], "radius": 3, "color": "#fff6d8", "glow": 12, "glowColor": "#ffe9a0@0.5",
//               "shadow": [dyaw, dpitch]}}
//              a sun, moon or planet (radius and glow in degrees); "shadow" cuts a crescent
// Colours as in the sprite recipes. Every layer takes an optional "opacity".
#pragma once

#include <functional>
#include <vector>

#include "canvas.h"
#include "colors.h"
#include "equirect.h"

namespace spritegen {

using SkyLayer = std::function<Rgba(Dir)>;  // straight alpha

std::vector<SkyLayer> ReadSkyLayers(const Json& layers, const ColorScope& colors, const std::string& where);
// Straight-alpha RGBA of a width x height picture, the layers laid over one another in order.
std::vector<uint8_t> PaintSky(const std::vector<SkyLayer>& layers, int width, int height);

}  // namespace spritegen
