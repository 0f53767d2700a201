// The level recipes (content/levels, described in its README.md): the chain file with
// the start of the chain and the colour themes, and one file per level listing its
// sections of track with what stands on them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame.h"
#include "mode_kit.h"

namespace levelgen {

// Colours ("#RRGGBB" or "#RRGGBBAA") of a level's pieces.
struct Theme {
  std::string floorA, floorB;  // floor tiles, alternating
  std::string wall, wallCap;
  std::string pipe, pipeRim;
  std::string accent;          // gate, arches, mass zones
  std::string hazard, metal;   // obstacles
  std::string wood;            // crates are their own template
  std::string rock, grass, trunk, leaves;  // islands below the track
  std::string glow;            // beacons and coins' surroundings
  std::string sky;             // far decoration tint
};

struct Chain {
  const ModeKit* kit = nullptr;  // the mode the levels are for
  int count = 0;               // levels Level1..Level<count>
  V3 start{0};                 // where Level1's start gate stands (Tessel: every level's start)
  double heading = 0;
  double gateWidth = 8;        // track width at every start gate
  double cruise = 9;           // the guide's speed where a section names none
  std::map<std::string, Theme> themes;
};

enum class Walls { Both, Left, Right, None };

struct CoinRun {
  enum class Pattern { Line, Zigzag, Left, Right };
  Pattern pattern = Pattern::Line;
  double from = 2;   // into the section
  double to = -2;    // into the section; negative: back from its end
  double every = 3;
};

struct KeySpot {
  double at = 0;
  std::optional<double> lane;  // none: the guide's lane there
};

// A VozedOvud size pickup: 0 normal, 1 small, 2 big (Obj_UpdateBall_Water's ballType).
struct SizeSpot {
  double at = 0;
  int type = 0;
};

struct Obstacle {
  enum class Kind {
    Hammer, Pendulum, Spinner, Windmill, Mover, Crates, Balls, MassAdd, MassCut,
    // VozedOvud's
    Bola, Blades, Blower, Lift, Torus, Curve, Bar
  };
  Kind kind = Kind::Hammer;
  std::string type;      // as the recipe names it
  double at = 0;         // into the section
  int side = 1;          // hammer: its post stands left (-1) or right (+1)
  double lateral = 0;    // pendulum's pivot, spinner, windmill, crates, balls: across the track, right positive
  double reach = 4;      // hammer, pendulum, spinner, windmill: arm length
  // hammer and spinner Speed; pendulum degrees a second; windmill degrees a step;
  // mover units a second
  double speed = 2;
  bool left = true;      // pendulum: its first stroke goes to the right
  double swing = 45;     // hammer MaxRota
  int arms = 2;          // spinner, windmill
  double from = 0, to = 0;  // mover: lateral ends of its travel
  double stop = 0.5;     // mover: pause at each end
  double size = 1.6;     // mover: block side
  int rows = 3;          // crates: rows of the pyramid; balls: how many, side by side
  // blower: force, seconds still between bursts and of a burst; lift: force up; torus:
  // the knock (velocity change); curve: degrees a second
  double force = 0, interval = 2, burst = 1;
  bool cross = false;    // blades, pendulum, bola: the guide's lane crosses the sweep, timed
  double height = 0.6;   // bar: of its underside above the floor
  std::string where;     // for messages
};

struct Section {
  enum class Kind { Straight, Ramp, Turn, Pipe, Gap, Seesaw, Bridge, Funnel };
  Kind kind = Kind::Straight;
  double length = 0;     // along the track, horizontally (turns: the centre line's arc)
  double rise = 0;       // ramp, pipe, gap: height gained (negative: down)
  double angle = 0;      // turn: degrees, positive to the right
  double radius = 0;     // turn: centre-line radius; pipe: inner radius
  std::optional<V3> spring;  // gap: the pad's velocity change (right, up, forward)
  double tilt = 8;       // seesaw: MaxRota
  double rate = 4;       // seesaw: degrees a second; bridge: units a second
  double shift = 2;      // bridge: lateral travel each way
  double stop = 0.5;     // bridge: pause at each end
  std::optional<double> width;  // a new track width from here on (a funnel leads in)
  double lane = 0;       // the guide's offset from the centre line, right positive
  std::optional<double> speed;  // the guide's cruise speed
  Walls walls = Walls::Both;
  std::vector<CoinRun> coins;
  std::vector<KeySpot> keys;
  std::vector<double> spares;  // spare-ball anchors, distances into the section
  std::vector<SizeSpot> sizes;       // VozedOvud: size pickups on the guide's lane
  std::vector<double> checkpoints;   // VozedOvud: respawn points across the track
  bool plain = false;                // VozedOvud seesaw: Obstacle_QiaoQiaoBan, not its _Water twin
  std::vector<Obstacle> obstacles;
  std::string where;
};

struct LevelRecipe {
  int number = 0;
  std::string file;
  std::string title;
  std::string theme;
  std::vector<Section> sections;
};

Chain LoadChain(const std::string& path);
LevelRecipe LoadLevel(const std::string& path, int number, const Chain& chain);

}  // namespace levelgen
