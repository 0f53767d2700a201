/*
 * Walks the recipe's layer list and appends finished layers, in sprite pixels, to one output
 * vector in recipe order. ReadLayers hands each entry to ReadUse or ReadPainted; ReadUse calls
 * ReadLayers again on the symbol's own list with a derived context, so frame, colours, clip and
 * depth flow inwards by value or pointer. ReadPainted builds its shape through ReadShape,
 * ReadPrimitive and ReadKind, and colours are resolved on the spot. The `where` string grows along
 * the way, so an error names the exact place in the recipe.
 */
#include "layer_reader.h"

namespace spritegen {
namespace {

std::string At(const std::string& where, const std::string& key) { return where + "." + key; }
std::string At(const std::string& where, size_t index) { return where + "[" + std::to_string(index) + "]"; }

std::vector<Vec2> Points(const Json& value, const std::string& where) {
  if (!value.is_array()) Fail(where, "expected an array of [x, y] points");
  std::vector<Vec2> out;
  for (size_t i = 0; i < value.size(); ++i) out.push_back(Point(value[i], At(where, i)));
  return out;
}

float OptionalNumber(const Json& object, const char* key, float fallback, const std::string& where) {
  // Only a missing key takes the fallback; a key that is present goes through Number.
  return object.contains(key) ? Number(object.at(key), At(where, key)) : fallback;
}

// Builds the bare primitive in the current frame's coordinates; rotation, cut and repeat are left
// to ReadPrimitive. The first kind key found in this order decides.
Primitive ReadKind(const Json& p, const LayerContext& ctx, const std::string& where) {
  auto has = [&](const char* k) { return p.contains(k); };
  auto nums = [&](const char* k, size_t n) { return Numbers(p.at(k), n, At(where, k)); };
  if (has("rect")) return RoundRect(XYWH(p.at("rect"), At(where, "rect")), OptionalNumber(p, "radius", 0, where));
  if (has("pill")) {
    const Box b = XYWH(p.at("pill"), At(where, "pill"));
    // Half the shorter side makes the ends full semicircles: a 60 x 20 pill gets radius 10.
    return RoundRect(b, std::min(b.Width(), b.Height()) * 0.5f);
  }
  if (has("circle")) { auto v = nums("circle", 3); return Circle({v[0], v[1]}, v[2]); }
  if (has("ellipse")) { auto v = nums("ellipse", 4); return Ellipse({v[0], v[1]}, v[2], v[3]); }
  if (has("ring")) { auto v = nums("ring", 4); return Ring({v[0], v[1]}, v[2], v[3]); }
  if (has("polygon")) return Polygon(Points(p.at("polygon"), At(where, "polygon")), OptionalNumber(p, "radius", 0, where));
  if (has("line")) return Polyline(Points(p.at("line"), At(where, "line")), Number(Need(p, "width", where), At(where, "width")));
  if (has("arc")) { auto v = nums("arc", 6); return Arc({v[0], v[1]}, v[2], v[3], v[4], v[5]); }
  if (has("sector")) { auto v = nums("sector", 6); return Sector({v[0], v[1]}, v[2], v[3], v[4], v[5]); }
  if (has("star")) { auto v = nums("star", 5); return Star({v[0], v[1]}, v[2], v[3], static_cast<int>(v[4])); }
  if (has("text")) {
    // The context may carry no font; that matters only once a recipe draws text.
    if (!ctx.font) Fail(where, "text needs a font");
    TextStyle style;
    style.size = OptionalNumber(p, "size", style.size, where);
    style.weight = OptionalNumber(p, "weight", 0, where);
    style.spacing = OptionalNumber(p, "spacing", 0, where);
    return Text(*ctx.font, String(p.at("text"), At(where, "text")), XYWH(Need(p, "box", where), At(where, "box")), style);
  }
  Fail(where, "a primitive needs one of rect, pill, circle, ellipse, ring, polygon, line, arc, sector, star, text");
}

void ReadPrimitive(const Json& p, const LayerContext& ctx, const std::string& where, Shape& out) {
  CheckKeys(p, {"rect", "pill", "circle", "ellipse", "ring", "polygon", "line", "arc", "sector", "star", "text",
                "radius", "width", "box", "size", "weight", "spacing", "rotate", "pivot", "cut", "repeat"},
            where);
  Primitive base;
  // Shape builders such as Polygon throw plain runtime errors that know nothing of the recipe, so
  // the path is added here. RecipeError is caught first and passed on as it is, which keeps it
  // from being wrapped twice.
  try {
    base = ReadKind(p, ctx, where);
  } catch (const RecipeError&) {
    throw;
  } catch (const std::exception& e) {
    Fail(where, e.what());
  }
  Similarity local;
  if (p.contains("rotate")) {
    // The default pivot is the centre of the unturned bounds. An arc or sector reports the bounds
    // of its full circle, so it turns about the circle's centre.
    const Vec2 pivot = p.contains("pivot") ? Point(p.at("pivot"), At(where, "pivot")) : base.bounds.Center();
    local = Similarity::Rotation(Number(p.at("rotate"), At(where, "rotate")), pivot);
  }
  // Must be set before the loop, because Transformed copies the flag into each placed copy.
  base.cut = p.value("cut", false);
  int count = 1;
  Vec2 center;
  if (p.contains("repeat")) {
    const Json& r = p.at("repeat");
    CheckKeys(r, {"count", "center"}, At(where, "repeat"));
    count = static_cast<int>(Number(Need(r, "count", At(where, "repeat")), At(where, "repeat.count")));
    center = Point(Need(r, "center", At(where, "repeat")), At(where, "repeat.center"));
  }
  // Without "repeat" this runs once with a turn of 0 degrees. A count of 4 gives turns of 0, 90,
  // 180 and 270; a count below 1 adds nothing and never reaches the division.
  for (int i = 0; i < count; ++i) {
    const Similarity turn = Similarity::Rotation(360.0f * static_cast<float>(i) / static_cast<float>(count), center);
    // The order matters: the primitive's own rotation, then the turn about the repeat centre, both
    // in recipe coordinates, and last the frame that leads to pixels.
    out.Add(Transformed(base, local.Then(turn).Then(ctx.frame)));
  }
}

Shape ReadShape(const Json& value, const LayerContext& ctx, const std::string& where) {
  Shape shape;
  if (value.is_array()) {
    // List order is kept because a cut part subtracts only from the parts before it.
    for (size_t i = 0; i < value.size(); ++i) ReadPrimitive(value[i], ctx, At(where, i), shape);
  } else {
    ReadPrimitive(value, ctx, where, shape);
  }
  if (shape.Empty()) Fail(where, "empty shape");
  return shape;
}

std::vector<Rgba> Colors(const Json& value, const ColorScope& colors, const std::string& where) {
  if (!value.is_array() || value.empty()) Fail(where, "expected a list of colours");
  std::vector<Rgba> out;
  for (size_t i = 0; i < value.size(); ++i) out.push_back(colors.Resolve(String(value[i], At(where, i)), At(where, i)));
  return out;
}

// Takes the colour scope but no frame: a gradient's angle, centre and radius are stored as the
// recipe gives them. A plain colour becomes a gradient with a single entry.
Gradient ReadFill(const Json& f, const ColorScope& colors, const std::string& where) {
  Gradient g;
  if (f.is_string()) {
    g.colors = {colors.Resolve(f.get<std::string>(), where)};
    return g;
  }
  CheckKeys(f, {"linear", "radial", "angle", "center", "radius"}, where);
  if (f.contains("linear")) {
    g.kind = Gradient::Kind::Linear;
    g.colors = Colors(f.at("linear"), colors, At(where, "linear"));
    g.angle = OptionalNumber(f, "angle", 0, where);
  } else if (f.contains("radial")) {
    g.kind = Gradient::Kind::Radial;
    g.colors = Colors(f.at("radial"), colors, At(where, "radial"));
    if (f.contains("center")) { const Vec2 c = Point(f.at("center"), At(where, "center")); g.center = {c.x, c.y}; }
    g.radius = OptionalNumber(f, "radius", g.radius, where);
  } else {
    Fail(where, "a fill is a colour, {\"linear\": [...]} or {\"radial\": [...]}");
  }
  return g;
}

void ReadUse(const Json& item, const LayerContext& ctx, const std::string& where, std::vector<Layer>& out) {
  CheckKeys(item, {"use", "box", "rotate", "colors", "clip"}, where);
  const std::string name = String(item.at("use"), At(where, "use"));
  auto symbol = ctx.symbols->find(name);
  if (symbol == ctx.symbols->end()) Fail(where, "unknown symbol \"" + name + "\"");
  // Stops endless recursion when a symbol reaches itself. Counting from 0, uses at depths 0 to 8
  // pass and one at depth 9 fails.
  if (ctx.depth > 8) Fail(where, "symbols nest too deep (a symbol uses itself?)");
  const Box box = item.contains("box") ? XYWH(item.at("box"), At(where, "box")) : ctx.frame_box;
  // Fits the symbol's 100 x 100 frame into the box without distortion: a 50 x 20 box gives scale
  // 0.2, a 20 x 20 picture in its middle.
  Similarity placed = Similarity::FitSquare(100, box);
  if (item.contains("rotate")) placed = placed.Then(Similarity::Rotation(Number(item.at("rotate"), At(where, "rotate")), box.Center()));

  // Lives on the stack while the symbol is read, with the caller's scope as parent. The layers
  // keep resolved colours, not this pointer, so it may go away on return.
  ColorScope scope(ctx.colors);
  if (item.contains("colors")) scope.Define(item.at("colors"), At(where, "colors"));
  LayerContext inner = ctx;
  inner.colors = &scope;
  // Symbol frame to the caller's frame, then on to pixels.
  inner.frame = placed.Then(ctx.frame);
  inner.frame_box = Box::FromXYWH(0, 0, 100, 100);
  inner.depth = ctx.depth + 1;
  if (item.contains("clip")) {
    if (ctx.clip) Fail(where, "a clip inside a clipped symbol is not supported");
    // Read with the caller's context, not the inner one, so clip coordinates are in the frame the
    // symbol is placed in. A layer holds one clip, hence the refusal to nest them.
    inner.clip = ReadShape(item.at("clip"), ctx, At(where, "clip"));
  }
  ReadLayers(symbol->second, inner, where + " > " + name, out);
}

void ReadPainted(const Json& item, const LayerContext& ctx, const std::string& where, std::vector<Layer>& out) {
  CheckKeys(item, {"shape", "fill", "outline", "shadow", "gloss", "opacity", "clip", "repeat"}, where);
  Layer layer;
  layer.shape = ReadShape(Need(item, "shape", where), ctx, At(where, "shape"));
  // The shape gets its size through the frame, but stroke width, shadow offset and blur are plain
  // numbers and must be scaled by hand.
  const float scale = ctx.frame.scale;
  if (item.contains("fill")) layer.fill = ReadFill(item.at("fill"), *ctx.colors, At(where, "fill"));
  if (item.contains("outline")) {
    const Json& o = item.at("outline");
    const std::string w = At(where, "outline");
    CheckKeys(o, {"width", "color", "outside"}, w);
    layer.outline = Stroke{Number(Need(o, "width", w), At(w, "width")) * scale,
                           ctx.colors->Resolve(String(Need(o, "color", w), At(w, "color")), At(w, "color")),
                           o.value("outside", false)};
  }
  if (item.contains("shadow")) {
    const Json& s = item.at("shadow");
    const std::string w = At(where, "shadow");
    CheckKeys(s, {"offset", "blur", "color"}, w);
    // Only the scale is applied, not the angle, so a shadow falls in the same direction however
    // the symbol is turned.
    layer.shadow = Shadow{Point(Need(s, "offset", w), At(w, "offset")) * scale,
                          OptionalNumber(s, "blur", 0, w) * scale,
                          ctx.colors->Resolve(String(Need(s, "color", w), At(w, "color")), At(w, "color"))};
  }
  layer.gloss = OptionalNumber(item, "gloss", 0, where);
  layer.opacity = OptionalNumber(item, "opacity", 1, where);
  if (item.contains("clip")) {
    if (ctx.clip) Fail(where, "a clip inside a clipped symbol is not supported");
    layer.clip = ReadShape(item.at("clip"), ctx, At(where, "clip"));
  } else {
    layer.clip = ctx.clip;
  }
  // Fills listed under "repeat" can stand in for the layer's own fill, so they satisfy the check
  // below.
  const bool repeat_fills = item.contains("repeat") && item.at("repeat").contains("fills");
  if (!layer.fill && !layer.outline && !layer.shadow && !repeat_fills) Fail(where, "a layer needs a fill, an outline or a shadow");

  if (!item.contains("repeat")) {
    out.push_back(std::move(layer));
    return;
  }
  // Copies turned about a centre, optionally cycling through fills (wheel sectors).
  const Json& r = item.at("repeat");
  const std::string w = At(where, "repeat");
  CheckKeys(r, {"count", "center", "fills"}, w);
  const int count = static_cast<int>(Number(Need(r, "count", w), At(w, "count")));
  const Vec2 center = Point(Need(r, "center", w), At(w, "center"));
  std::vector<Gradient> fills;
  if (r.contains("fills"))
    for (size_t i = 0; i < r.at("fills").size(); ++i) fills.push_back(ReadFill(r.at("fills")[i], *ctx.colors, At(At(w, "fills"), i)));
  for (int i = 0; i < count; ++i) {
    // Each copy reads the shape again under a turned frame, while outline, shadow, gloss, opacity
    // and clip are taken over unturned from the first reading. The turn comes before ctx.frame
    // because the centre is in recipe coordinates.
    LayerContext turned = ctx;
    turned.frame = Similarity::Rotation(360.0f * static_cast<float>(i) / static_cast<float>(count), center).Then(ctx.frame);
    Layer copy = layer;
    copy.shape = ReadShape(item.at("shape"), turned, At(where, "shape"));
    // Three fills over eight copies run 0, 1, 2, 0, 1, 2, 0, 1. Without a list the copy keeps the
    // layer's fill.
    if (!fills.empty()) copy.fill = fills[static_cast<size_t>(i) % fills.size()];
    out.push_back(std::move(copy));
  }
}

}  // namespace

void ReadLayers(const Json& layers, const LayerContext& ctx, const std::string& where, std::vector<Layer>& out) {
  if (!layers.is_array()) Fail(where, "\"layers\" must be an array");
  for (size_t i = 0; i < layers.size(); ++i) {
    const std::string w = At(where + ".layers", i);
    if (layers[i].is_object() && layers[i].contains("use")) ReadUse(layers[i], ctx, w, out);
    else ReadPainted(layers[i], ctx, w, out);
  }
}

}  // namespace spritegen
