/*
 * Reads the chain file and the level files from JSON into the recipe structs, checking them on the
 * way. LoadChain has to run first, because LoadLevel looks up the level's theme among the chain's
 * themes. A level's sections go through ReadSection, which hands coins, keys and obstacles to
 * their own readers. Each reader gets a `where` string and adds to it, so that an error names its
 * exact place, such as "section 3: obstacle 2: at". The code after a failed check relies on Fail
 * not returning.
 */
#include "recipe.h"

#include <cmath>

#include "common/json_read.h"

namespace levelgen {

using content_tools::CheckKeys;
using content_tools::Fail;
using content_tools::Need;
using content_tools::Number;
using content_tools::String;
using RJson = content_tools::Json;

namespace {

// The length test comes first, so s[0] is never read from an empty string. "#1a2B3c" passes, while
// the short form "#fff" does not.
bool IsColor(const std::string& s) {
  return (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
         s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

std::string Color(const RJson& theme, const char* key, const std::string& where) {
  const std::string value = String(Need(theme, key, where), where + ": " + key);
  if (!IsColor(value)) Fail(where + ": " + key, "expected \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + value + "\"");
  return value;
}

// Every colour is required and unknown names are refused, so a new colour has to be added both to
// the key list and to the assignments below it.
Theme ReadTheme(const RJson& j, const std::string& where) {
  CheckKeys(j, {"floorA", "floorB", "wall", "wallCap", "pipe", "pipeRim", "accent", "hazard", "metal", "wood", "rock",
                "grass", "trunk", "leaves", "glow", "sky"},
            where);
  Theme t;
  t.floorA = Color(j, "floorA", where);
  t.floorB = Color(j, "floorB", where);
  t.wall = Color(j, "wall", where);
  t.wallCap = Color(j, "wallCap", where);
  t.pipe = Color(j, "pipe", where);
  t.pipeRim = Color(j, "pipeRim", where);
  t.accent = Color(j, "accent", where);
  t.hazard = Color(j, "hazard", where);
  t.metal = Color(j, "metal", where);
  t.wood = Color(j, "wood", where);
  t.rock = Color(j, "rock", where);
  t.grass = Color(j, "grass", where);
  t.trunk = Color(j, "trunk", where);
  t.leaves = Color(j, "leaves", where);
  t.glow = Color(j, "glow", where);
  t.sky = Color(j, "sky", where);
  return t;
}

double Positive(const RJson& v, const std::string& where) {
  const double d = Number(v, where);
  // Written as !(d > 0) rather than d <= 0 so that a NaN is refused as well.
  if (!(d > 0)) Fail(where, "expected a number above 0, got " + v.dump());
  return d;
}

// Both bounds are included. The integer test comes first, so 3.0, which JSON reads as a floating
// point number, is refused even though its value is whole.
int Count(const RJson& v, int lo, int hi, const std::string& where) {
  if (!v.is_number_integer() || v.get<int>() < lo || v.get<int>() > hi) {
    Fail(where, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got " + v.dump());
  }
  return v.get<int>();
}

V3 Vector(const RJson& v, const std::string& where) {
  const auto n = content_tools::Numbers(v, 3, where);
  return {n[0], n[1], n[2]};
}

CoinRun ReadCoins(const RJson& j, const std::string& where) {
  CoinRun run;
  // Coins are either a bare pattern name or an object. The pointer starts at the value itself and
  // moves to its "pattern" in the object form, so both forms share the name check below. A bare
  // name leaves from, to and every at the struct's defaults.
  const RJson* pattern = &j;
  if (j.is_object()) {
    CheckKeys(j, {"pattern", "from", "to", "every"}, where);
    pattern = &Need(j, "pattern", where);
    if (j.contains("from")) run.from = Number(j["from"], where + ": from");
    if (j.contains("to")) run.to = Number(j["to"], where + ": to");
    if (j.contains("every")) run.every = Positive(j["every"], where + ": every");
  }
  const std::string name = String(*pattern, where);
  if (name == "line") {
    run.pattern = CoinRun::Pattern::Line;
  } else if (name == "zigzag") {
    run.pattern = CoinRun::Pattern::Zigzag;
  } else if (name == "left") {
    run.pattern = CoinRun::Pattern::Left;
  } else if (name == "right") {
    run.pattern = CoinRun::Pattern::Right;
  } else {
    Fail(where, "unknown coin pattern \"" + name + "\" (expected line, zigzag, left or right)");
  }
  return run;
}

KeySpot ReadKey(const RJson& j, const std::string& where) {
  KeySpot key;
  // A bare number is short for an object with only "at"; the lane then keeps its default.
  if (j.is_number()) {
    key.at = Number(j, where);
    return key;
  }
  CheckKeys(j, {"at", "lane"}, where);
  key.at = Number(Need(j, "at", where), where + ": at");
  if (j.contains("lane")) key.lane = Number(j["lane"], where + ": lane");
  return key;
}

// "side": -1 left, +1 right.
int Side(const RJson& j, const std::string& where) {
  const std::string side = String(Need(j, "side", where), where + ": side");
  if (side != "left" && side != "right") Fail(where + ": side", "expected \"left\" or \"right\"");
  return side == "left" ? -1 : 1;
}

// Reads the common keys first, then branches on the type. Each branch lists its permitted keys, so
// a key that belongs to another type is an error and not silently ignored. Defaults that differ
// from the struct's are set before number() runs, so the file's value wins: a pendulum gets speed
// 50, or 80 if it says "speed": 80.
Obstacle ReadObstacle(const RJson& j, const std::string& where) {
  Obstacle o;
  o.where = where;
  const std::string type = String(Need(j, "type", where), where + ": type");
  // The word itself is kept because the kind can be coarser: balls and barrels both become
  // Kind::Balls, and only `type` tells them apart.
  o.type = type;
  // Leaves `into` untouched when the key is missing, which is what lets the defaults stand.
  auto number = [&](const char* key, double& into) {
    if (j.contains(key)) into = Number(j[key], where + ": " + key);
  };
  o.at = Number(Need(j, "at", where), where + ": at");
  // Read before the type is known, but the key lists below accept "cross" only for pendulum, bola
  // and blades.
  if (j.contains("cross")) {
    if (!j["cross"].is_boolean()) Fail(where + ": cross", "expected true or false, got " + j["cross"].dump());
    o.cross = j["cross"].get<bool>();
  }
  if (type == "hammer") {
    o.kind = Obstacle::Kind::Hammer;
    CheckKeys(j, {"type", "at", "side", "reach", "speed", "swing"}, where);
    o.side = Side(j, where);
    number("reach", o.reach);
    number("speed", o.speed);
    number("swing", o.swing);
  } else if (type == "pendulum" || type == "bola") {
    o.kind = type == "pendulum" ? Obstacle::Kind::Pendulum : Obstacle::Kind::Bola;
    CheckKeys(j, {"type", "at", "lateral", "reach", "speed", "left", "cross"}, where);
    o.speed = 50;
    number("lateral", o.lateral);
    number("reach", o.reach);
    number("speed", o.speed);
    if (j.contains("left")) {
      if (!j["left"].is_boolean()) Fail(where + ": left", "expected true or false, got " + j["left"].dump());
      o.left = j["left"].get<bool>();
    }
  } else if (type == "spinner" || type == "windmill") {
    o.kind = type == "spinner" ? Obstacle::Kind::Spinner : Obstacle::Kind::Windmill;
    CheckKeys(j, {"type", "at", "lateral", "reach", "speed", "arms"}, where);
    // Only the windmill replaces the struct's reach here; the spinner keeps it. It has to come
    // before number("reach") or it would overwrite the file's value.
    if (o.kind == Obstacle::Kind::Windmill) o.reach = 3;
    number("lateral", o.lateral);
    number("reach", o.reach);
    number("speed", o.speed);
    if (j.contains("arms")) o.arms = Count(j["arms"], 1, 6, where + ": arms");
  } else if (type == "mover") {
    o.kind = Obstacle::Kind::Mover;
    CheckKeys(j, {"type", "at", "from", "to", "speed", "stop", "size"}, where);
    // Both ends of the travel are required, and they may be given in either order.
    o.from = Number(Need(j, "from", where), where + ": from");
    o.to = Number(Need(j, "to", where), where + ": to");
    number("speed", o.speed);
    number("stop", o.stop);
    number("size", o.size);
  } else if (type == "blades") {
    o.kind = Obstacle::Kind::Blades;
    CheckKeys(j, {"type", "at", "from", "to", "speed", "reach", "arms", "cross"}, where);
    // Blades share the reach and arms fields with the spinner but start from their own defaults,
    // 1.2 and 3.
    o.reach = 1.2;
    o.arms = 3;
    o.from = Number(Need(j, "from", where), where + ": from");
    o.to = Number(Need(j, "to", where), where + ": to");
    number("speed", o.speed);
    number("reach", o.reach);
    if (j.contains("arms")) o.arms = Count(j["arms"], 1, 6, where + ": arms");
  } else if (type == "blower") {
    o.kind = Obstacle::Kind::Blower;
    CheckKeys(j, {"type", "at", "side", "reach", "force", "interval", "burst"}, where);
    o.side = Side(j, where);
    o.force = 600;
    number("reach", o.reach);
    number("force", o.force);
    number("interval", o.interval);
    number("burst", o.burst);
  } else if (type == "lift" || type == "torus") {
    o.kind = type == "lift" ? Obstacle::Kind::Lift : Obstacle::Kind::Torus;
    CheckKeys(j, {"type", "at", "lateral", "force"}, where);
    // The two types share the "force" key but on very different scales, so a value copied from one
    // to the other will not suit it.
    o.force = o.kind == Obstacle::Kind::Lift ? 6000 : 6;
    number("lateral", o.lateral);
    number("force", o.force);
  } else if (type == "bar") {
    o.kind = Obstacle::Kind::Bar;
    CheckKeys(j, {"type", "at", "height"}, where);
    number("height", o.height);
  } else if (type == "curve") {
    o.kind = Obstacle::Kind::Curve;
    CheckKeys(j, {"type", "at", "lateral", "reach", "speed"}, where);
    o.reach = 2;
    o.speed = 20;
    number("lateral", o.lateral);
    number("reach", o.reach);
    number("speed", o.speed);
  } else if (type == "crates" || type == "balls" || type == "barrels") {
    o.kind = type == "crates" ? Obstacle::Kind::Crates : Obstacle::Kind::Balls;
    CheckKeys(j, {"type", "at", "lateral", "rows"}, where);
    number("lateral", o.lateral);
    if (j.contains("rows")) o.rows = Count(j["rows"], 1, 5, where + ": rows");
  } else if (type == "mass") {
    CheckKeys(j, {"type", "at", "mode"}, where);
    // Mass zones have one type in the file but two kinds in the recipe; the required mode picks
    // between them.
    const std::string mode = String(Need(j, "mode", where), where + ": mode");
    if (mode != "add" && mode != "cut") Fail(where + ": mode", "expected \"add\" or \"cut\"");
    o.kind = mode == "add" ? Obstacle::Kind::MassAdd : Obstacle::Kind::MassCut;
  } else {
    Fail(where + ": type", "unknown obstacle \"" + type +
                               "\" (expected hammer, pendulum, spinner, windmill, mover, crates, balls, mass, bola, "
                               "blades, blower, lift, torus, curve or barrels)");
  }
  // Runs once for every type, after defaults and file values are in place. It also covers fields
  // the type never reads, so the struct's own defaults must pass too: an interval of 0 there would
  // make every hammer fail. A stop or force of exactly 0 is allowed.
  if (o.reach <= 0 || o.speed <= 0 || o.swing <= 0 || o.size <= 0 || o.stop < 0 || o.force < 0 || o.interval <= 0 ||
      o.burst <= 0) {
    Fail(where, "reach, speed, swing, size, interval and burst must be above 0, stop and force not below 0");
  }
  return o;
}

// Lets a key hold one value or a list of them. A lone value is read as index 0, so its messages
// say "coins 1" just like the first entry of a list. An empty list reads nothing.
template <class F>
void OneOrList(const RJson& j, F read) {
  if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) read(j[i], i);
  } else {
    read(j, 0);
  }
}

Section ReadSection(const RJson& j, const std::string& where) {
  // This list is the union of the keys of all kinds; whether a key suits the section's kind is
  // decided further down by only().
  CheckKeys(j, {"straight", "ramp", "turn", "pipe", "gap", "seesaw", "bridge", "rise", "radius", "spring", "tilt",
                "rate", "shift", "stop", "width", "lane", "speed", "walls", "coins", "key", "spare", "obstacles", "size",
                "checkpoint", "plain"},
            where);
  Section s;
  s.where = where;
  const std::pair<const char*, Section::Kind> kinds[] = {
      {"straight", Section::Kind::Straight}, {"ramp", Section::Kind::Ramp},     {"turn", Section::Kind::Turn},
      {"pipe", Section::Kind::Pipe},         {"gap", Section::Kind::Gap},       {"seesaw", Section::Kind::Seesaw},
      {"bridge", Section::Kind::Bridge}};
  // The loop goes on after a match so that a second kind key is counted too: a section with both
  // "straight" and "turn" ends with 2 and is refused.
  int found = 0;
  for (const auto& [key, kind] : kinds) {
    if (!j.contains(key)) continue;
    ++found;
    s.kind = kind;
    // The value of the kind key is an angle in degrees for a turn and a length for all the others.
    // A turn's length is filled in later, once its radius is known.
    if (kind == Section::Kind::Turn) {
      s.angle = Number(j[key], where + ": turn");
      if (s.angle == 0 || std::abs(s.angle) > 180) Fail(where + ": turn", "expected degrees from -180 to 180, not 0");
    } else {
      s.length = Positive(j[key], where + ": " + key);
    }
  }
  if (found != 1) Fail(where, "expected exactly one of straight, ramp, turn, pipe, gap, seesaw, bridge");
  auto number = [&](const char* key, double& into) {
    if (j.contains(key)) into = Number(j[key], where + ": " + key);
  };
  // Fails if the key is present and the section's kind is not in the list. It compares with
  // s.kind, so it may only be called after the check that exactly one kind was found.
  auto only = [&](const char* key, std::initializer_list<Section::Kind> kinds) {
    if (!j.contains(key)) return;
    for (Section::Kind k : kinds) {
      if (k == s.kind) return;
    }
    Fail(where, std::string("\"") + key + "\" does not apply to this kind of section");
  };
  using K = Section::Kind;
  // Keys without a line here, such as width, walls, coins and checkpoint, are accepted on every
  // kind. A new key that suits only some kinds needs an entry both here and in the list at the
  // top.
  only("rise", {K::Ramp, K::Pipe, K::Gap});
  only("radius", {K::Turn, K::Pipe});
  only("spring", {K::Gap});
  only("tilt", {K::Seesaw});
  only("rate", {K::Seesaw, K::Bridge});
  only("shift", {K::Bridge});
  only("stop", {K::Bridge});
  only("spare", {K::Straight});
  only("obstacles", {K::Straight});
  only("plain", {K::Seesaw});
  if (j.contains("plain")) {
    if (!j["plain"].is_boolean()) Fail(where + ": plain", "expected true or false, got " + j["plain"].dump());
    s.plain = j["plain"].get<bool>();
  }
  number("rise", s.rise);
  number("tilt", s.tilt);
  number("rate", s.rate);
  number("shift", s.shift);
  number("stop", s.stop);
  number("lane", s.lane);
  if (s.kind == K::Turn) {
    s.radius = Positive(Need(j, "radius", where), where + ": radius");
    // Arc length along the centre line: 90 degrees at radius 20 gives about 31.4. The absolute
    // value keeps it positive for turns with a negative angle.
    s.length = Rad(std::abs(s.angle)) * s.radius;
  }
  if (s.kind == K::Pipe) s.radius = Positive(Need(j, "radius", where), where + ": radius");
  // "rate" is shared with the seesaw, which keeps the struct's default. The file's value has
  // already been read at this point, so the key has to be tested or 1.5 would overwrite it.
  if (s.kind == K::Bridge && !j.contains("rate")) s.rate = 1.5;
  // Pipes and gaps also take a rise but may stay level; only a ramp with a rise of 0 is refused.
  if (s.kind == K::Ramp && s.rise == 0) Fail(where, "a ramp needs a \"rise\" (negative: down)");
  if (j.contains("spring")) s.spring = Vector(j["spring"], where + ": spring");
  if (j.contains("width")) s.width = Positive(j["width"], where + ": width");
  if (j.contains("speed")) s.speed = Positive(j["speed"], where + ": speed");
  if (j.contains("walls")) {
    const std::string walls = String(j["walls"], where + ": walls");
    if (walls == "both") {
      s.walls = Walls::Both;
    } else if (walls == "left") {
      s.walls = Walls::Left;
    } else if (walls == "right") {
      s.walls = Walls::Right;
    } else if (walls == "none") {
      s.walls = Walls::None;
    } else {
      Fail(where + ": walls", "expected both, left, right or none");
    }
  }
  if (j.contains("coins")) {
    OneOrList(j["coins"], [&](const RJson& c, size_t i) {
      s.coins.push_back(ReadCoins(c, where + ": coins " + std::to_string(i + 1)));
    });
  }
  if (j.contains("key")) {
    OneOrList(j["key"], [&](const RJson& k, size_t i) {
      s.keys.push_back(ReadKey(k, where + ": key " + std::to_string(i + 1)));
    });
  }
  if (j.contains("spare")) {
    OneOrList(j["spare"], [&](const RJson& a, size_t i) {
      s.spares.push_back(Number(a, where + ": spare " + std::to_string(i + 1)));
    });
  }
  if (j.contains("size")) {
    OneOrList(j["size"], [&](const RJson& a, size_t i) {
      const std::string at = where + ": size " + std::to_string(i + 1);
      CheckKeys(a, {"at", "ball"}, at);
      SizeSpot spot;
      spot.at = Number(Need(a, "at", at), at + ": at");
      const std::string ball = String(Need(a, "ball", at), at + ": ball");
      if (ball == "normal") {
        // The recipe stores the ball as a number: normal is 0, small 1 and big 2.
        spot.type = 0;
      } else if (ball == "small") {
        spot.type = 1;
      } else if (ball == "big") {
        spot.type = 2;
      } else {
        Fail(at + ": ball", "expected normal, small or big");
      }
      s.sizes.push_back(spot);
    });
  }
  if (j.contains("checkpoint")) {
    OneOrList(j["checkpoint"], [&](const RJson& a, size_t i) {
      s.checkpoints.push_back(Number(a, where + ": checkpoint " + std::to_string(i + 1)));
    });
  }
  if (j.contains("obstacles")) {
    const RJson& list = j["obstacles"];
    // Unlike coins, keys and checkpoints, a single obstacle must still be written inside a list.
    if (!list.is_array()) Fail(where + ": obstacles", "expected a list");
    for (size_t i = 0; i < list.size(); ++i) {
      s.obstacles.push_back(ReadObstacle(list[i], where + ": obstacle " + std::to_string(i + 1)));
    }
  }
  return s;
}

}  // namespace

Chain LoadChain(const std::string& path) {
  const RJson j = content_tools::LoadJsonFile(path);
  CheckKeys(j, {"mode", "count", "start", "heading", "gateWidth", "cruise", "themes"}, path);
  Chain chain;
  // The kit is held by pointer, so whatever KitFor refers to has to outlive the chain. A chain
  // file without "mode" gets the "DidUdiv" kit.
  chain.kit = &KitFor(j.contains("mode") ? String(j["mode"], path + ": mode") : "DidUdiv", path + ": mode");
  chain.count = Count(Need(j, "count", path), 2, 999, path + ": count");
  chain.start = Vector(Need(j, "start", path), path + ": start");
  chain.heading = Number(Need(j, "heading", path), path + ": heading");
  chain.gateWidth = Positive(Need(j, "gateWidth", path), path + ": gateWidth");
  chain.cruise = Positive(Need(j, "cruise", path), path + ": cruise");
  const RJson& themes = Need(j, "themes", path);
  if (!themes.is_object() || themes.empty()) Fail(path + ": themes", "expected an object of named themes");
  // Every theme is read and checked in full, so a bad colour stops the load even if no level uses
  // that theme.
  for (const auto& [name, theme] : themes.items()) chain.themes[name] = ReadTheme(theme, path + ": themes: " + name);
  return chain;
}

// The number comes from the caller and not from the file. The path is kept in the recipe and also
// begins the `where` of every section.
LevelRecipe LoadLevel(const std::string& path, int number, const Chain& chain) {
  const RJson j = content_tools::LoadJsonFile(path);
  CheckKeys(j, {"title", "theme", "sections"}, path);
  LevelRecipe level;
  level.number = number;
  level.file = path;
  level.title = String(Need(j, "title", path), path + ": title");
  level.theme = String(Need(j, "theme", path), path + ": theme");
  // Checked here so that a misspelt theme is reported against the level file that names it.
  if (!chain.themes.count(level.theme)) Fail(path + ": theme", "no theme \"" + level.theme + "\" in the chain file");
  const RJson& sections = Need(j, "sections", path);
  // A level needs at least one section, so an empty list is refused as well.
  if (!sections.is_array() || sections.empty()) Fail(path + ": sections", "expected a list of sections");
  for (size_t i = 0; i < sections.size(); ++i) {
    level.sections.push_back(ReadSection(sections[i], path + ": section " + std::to_string(i + 1)));
  }
  return level;
}

}  // namespace levelgen
