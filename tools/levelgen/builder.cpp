/*
 * Turns a level recipe into a node tree, a route for the autopilot and centre-line samples for the
 * checks between levels. A cursor frame starts at the gate; each section lays its piece there,
 * extends the guide, has its lane checked, gets pickups and decorations, and then moves the cursor
 * to its own end. Width, previous lane, distance travelled and ball size carry over between
 * sections, so they must be handled in recipe order. Nodes gather in separate lists and are hung
 * under the level's root at the end. A recipe that breaks a layout rule throws an error naming its
 * place.
 */
#include "builder.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/json_read.h"
#include "decor.h"
#include "hazard_crossings.h"
#include "level_points.h"
#include "obstacles.h"
#include "palette.h"
#include "pieces.h"
#include "span.h"

namespace levelgen {

using content_tools::Fail;

namespace {

constexpr double kFunnelLength = 6;
constexpr double kLastStraight = 6;      // the floor before the next gate or the finish
constexpr double kDieDepth = 12;         // Tessel: the kill plane below the lowest floor
constexpr double kDeadPanelAbove = 1;    // Tessel: the level's deadly surface above the kill plane
constexpr double kWaterBelow = 1.5;      // VozedOvud: the water's surface below the lowest floor
constexpr double kWaterMargin = 40;      // VozedOvud: water beyond the track all round
constexpr double kGuideStep = 3;
constexpr double kBallRadius = 0.5;
constexpr double kClearance = 0.9;       // kept between the ball on the guide and a sweeping part
constexpr double kWallMargin = 0.5;
constexpr double kCrossMargin = 0.3;       // kept between the ball and a crossed hazard's part when it goes
constexpr double kWaitBack = 1;
constexpr double kClearRun = 0.5;           // a crossed part's travel beyond its clearance, out and back
// The balls' radii after a size pickup (small, normal), and the room a bar keeps to each.
constexpr double kSmallRadius = 0.25, kNormalRadius = 0.35, kBarMargin = 0.05;            // kept between the ball waiting and a crossed hazard's sweep      // kept between the ball on the guide and a wall
constexpr double kEntryLane = 0.8;       // the most the guide may be off centre entering a pipe or seesaw
constexpr double kBeaconEvery = 22, kHoopEvery = 56, kIslandEvery = 38;
constexpr double kSeesawSpeed = 6, kBridgeSpeed = 6.5;

std::string Number(double v) {
  std::ostringstream out;
  out << Round(v);
  return out.str();
}

// Builds one level and is good for one Build call only: the nodes are moved out of its lists, and
// the cursor and counters are not reset.
class LevelBuilder {
 public:
  LevelBuilder(const Chain& chain, const LevelRecipe& recipe, const Frame& start)
      : chain_(chain),
        recipe_(recipe),
        palette_(chain.themes.at(recipe.theme)),
        start_(start),
        cursor_(start),
        width_(chain.gateWidth),
        dice_(static_cast<std::uint32_t>(recipe.number)),
        context_{*chain.kit, palette_, start.origin, tile_} {
    cursor_.pitch = 0;
  }

  BuiltLevel Build();

 private:
  void AddSection(const Section& s, size_t index);
  void AddFunnel(double toWidth);
  void AddObstacles(const Span& span, const Section& s, std::vector<KeepOut>& keepOuts);
  double LaneAt(const Section& s, double at) const;
  V3 BallAt(const Span& span, const Section& s, double at, double lateral) const;
  void Guide(const Span& span, const Section& s, double speed);
  void CheckLane(const Section& s, const std::vector<KeepOut>& keepOuts) const;
  void AddCrossing(const Span& span, const Section& s, const KeepOut& k);
  void CheckBar(const Section& s, const Obstacle& bar) const;
  void Pickups(const Span& span, const Section& s);
  void Decorate(const Span& span, const Section& s);
  void Sample(const Span& span, double halfWidth);
  double SpeedOf(const Section& s) const;
  void CheckAt(const Section& s, double at, const char* what) const;
  void AddPoints(BuiltLevel& built);

  const Chain& chain_;
  const LevelRecipe& recipe_;
  Palette palette_;
  Frame start_;
  Frame cursor_;
  double width_;
  // The lane and kind of the section before, from which LaneAt blends and which the spring and
  // entry checks read. AddSection updates them last; a funnel leaves them alone.
  double prevLane_ = 0;
  Section::Kind prevKind_ = Section::Kind::Straight;
  double along_ = 0;  // distance from the start gate
  int tile_ = 0;
  int spares_ = 0;
  Dice dice_;
  // Initialised from palette_ and tile_, so it must stay declared after both: members are
  // initialised in the order of declaration.
  PieceContext context_;
  std::vector<Node> track_, pickups_, decor_, anchors_, checkpoints_;
  std::vector<V3> guide_;  // world
  std::vector<HazardCrossing> crossings_;
  int ballSize_ = 0;  // the size pickups' ballType the ball has here (0 normal)
  // One speed per guide segment. The guide gets its first point without a speed and after that
  // each point comes with one, so this list stays exactly one shorter than guide_.
  std::vector<double> speeds_;
  std::vector<TrackSample> samples_;
};

// The recipe must have at least one section, as front() and back() are read unchecked. The first
// section's rules are tested before anything is laid; the last one's need the final width_, so
// they wait until the loop is done.
BuiltLevel LevelBuilder::Build() {
  const auto& sections = recipe_.sections;
  const Section& first = sections.front();
  const double spawn = chain_.kit->spawnDistance;
  if (first.kind != Section::Kind::Straight || first.length < spawn + 4 || first.width) {
    Fail(first.where, "a level starts on a straight of at least " + Number(spawn + 4) +
                          " m at the gate width (the ball spawns " + Number(spawn) + " m past the start)");
  }
  guide_.push_back(start_.At(first.lane, kBallRadius));
  for (size_t i = 0; i < sections.size(); ++i) AddSection(sections[i], i);
  const Section& last = sections.back();
  if (last.kind != Section::Kind::Straight || last.length < kLastStraight || width_ != chain_.gateWidth) {
    Fail(last.where, "a level ends on a straight of at least " + Number(kLastStraight) + " m at the gate width " +
                         Number(chain_.gateWidth) + " (the " + (chain_.kit->chained ? "next level's gate" : "finish") +
                         " follows)");
  }
  // Onto the next level's gate floor, or the finish pad's centre.
  guide_.push_back(cursor_.At(0, kBallRadius) + cursor_.Flat() * (chain_.kit->chained ? 1.0 : kFinishPad / 2));
  speeds_.push_back(SpeedOf(last));

  BuiltLevel built;
  built.root = Node("Level" + std::to_string(recipe_.number) + chain_.kit->levelSuffix);
  built.root.At(start_.origin);
  // Comes before the samples are copied below, because outside chained modes it also samples the
  // finish pad. The pad thus counts in samples and lowest, but not in length, which stays the
  // distance to the last section's end.
  AddPoints(built);
  // Holds spare balls or size pickups, never both, since Pickups refuses spares in a mode that has
  // size pickups. The node is added even when it has no children.
  Node resets("ResetRoot");
  for (Node& anchor : anchors_) resets.Child(std::move(anchor));
  built.root.Child(std::move(resets));
  if (!chain_.kit->checkpointTemplate.empty()) {
    Node others("OtherRoot");
    for (Node& point : checkpoints_) others.Child(std::move(point));
    built.root.Child(std::move(others));
  }
  Json guide;
  guide["type"] = "AutopilotGuide";
  guide["points"] = Json::array();
  for (const V3& p : guide_) guide["points"].push_back(Vec(p - start_.origin));
  guide["speeds"] = Json::array();
  for (double s : speeds_) guide["speeds"].push_back(Round(s));
  // The route and the crossings' places are both in world coordinates here. Only distances along
  // the route are written, so they also fit the points above, which are shifted by the start's
  // origin.
  AddCrossings(guide, guide_, crossings_);
  Node path("GuidePath");
  path.Add(guide);
  built.root.Child(std::move(path));
  // The holder's name "Track" is also the first step of the hazard paths that AddObstacles writes,
  // so the two must change together.
  for (auto [name, nodes] : {std::pair{"Track", &track_}, std::pair{"Pickups", &pickups_}, std::pair{"Decor", &decor_}}) {
    Node holder(name);
    for (Node& n : *nodes) holder.Child(std::move(n));
    built.root.Child(std::move(holder));
  }
  built.end = cursor_;
  built.end.yaw = NormalYaw(cursor_.yaw);
  built.samples = samples_;
  built.length = along_;
  // Starts at 0, the gate's own height, so a level that only climbs reports 0 and not a positive
  // number.
  built.lowest = 0;
  for (const TrackSample& s : samples_) built.lowest = std::min(built.lowest, s.position.y - start_.origin.y);
  return built;
}

// Chained levels need only their gate's points and return at once. The others get a finish pad,
// whose samples must be in before the bounds are taken, and a water or deadly surface sized from
// those bounds.
void LevelBuilder::AddPoints(BuiltLevel& built) {
  const double w = chain_.gateWidth;
  if (chain_.kit->chained) {
    built.root.Child(GatePoints(context_, start_, w, chain_.kit->spawnDistance));
    return;
  }
  // The pad's far end counts as track: nothing may run into it.
  Span pad{cursor_, kFinishPad};
  Sample(pad, w / 2);
  V3 lo(1e9), hi(-1e9);
  for (const TrackSample& s : samples_) {
    // Half the width is added on both x and z whatever the heading, which gives a box at least as
    // large as the floor without working out the corners of turned pieces. Height is left as
    // sampled.
    lo = glm::min(lo, s.position - V3(s.halfWidth, 0, s.halfWidth));
    hi = glm::max(hi, s.position + V3(s.halfWidth, 0, s.halfWidth));
  }
  if (chain_.kit->points == ModeKit::Points::Boat) {
    WaterPoints(built.root, context_, start_, cursor_, w);
    built.root.Child(Water(*chain_.kit, context_.Local(lo) - V3(kWaterMargin), context_.Local(hi) + V3(kWaterMargin),
                           lo.y - start_.origin.y - kWaterBelow));
    return;
  }
  // With the lowest floor 4 m below the gate, the kill plane lies at -16 and the deadly panel at
  // -15.
  const double die = lo.y - start_.origin.y - kDieDepth;
  built.root.Child(TesselPoints(context_, start_, cursor_, w, die));
  // Wide enough that nothing knocked off the track misses it, and a metre above the
  // level root's kill plane: a ball touching both at once would die twice.
  built.root.Child(
      DeadPanel(*chain_.kit, context_.Local(lo) - V3(30), context_.Local(hi) + V3(30), die + kDeadPanelAbove));
}

// A speed in the recipe wins over the kind's own value, and the chain's cruise speed is the
// fallback.
double LevelBuilder::SpeedOf(const Section& s) const {
  if (s.speed) return *s.speed;
  if (s.kind == Section::Kind::Seesaw) return kSeesawSpeed;
  if (s.kind == Section::Kind::Bridge) return kBridgeSpeed;
  return chain_.cruise;
}

// Lays a fixed 6 m piece between two widths, in addition to the length of the section that asked
// for it. It keeps the previous lane, so the guide runs straight through and the next section
// starts its blend from the same place. Samples use the wider end, which errs on the side of more
// room.
void LevelBuilder::AddFunnel(double toWidth) {
  Span span{cursor_, kFunnelLength};
  FunnelFloor(track_, context_, span, width_, toWidth);
  Section funnel;
  funnel.kind = Section::Kind::Funnel;
  funnel.length = kFunnelLength;
  funnel.lane = prevLane_;
  Guide(span, funnel, chain_.cruise);
  Sample(span, std::max(width_, toWidth) / 2);
  width_ = toWidth;
  cursor_ = span.End();
  along_ += span.length;
}

void LevelBuilder::AddSection(const Section& s, size_t index) {
  using K = Section::Kind;
  // The funnel moves cursor_ and changes width_, so it must be laid before the span is made from
  // the cursor and before the width is used in the checks below.
  if (s.width && *s.width != width_) AddFunnel(*s.width);
  Span span{cursor_, s.length, s.rise};
  if (s.kind == K::Turn) {
    span.rise = 0;
    span.angle = s.angle;
    span.radius = s.radius;
    if (s.radius < width_ / 2 + 2) Fail(s.where, "the turn's radius must be at least half the width + 2");
  }
  std::vector<KeepOut> keepOuts;
  double halfWidth = width_ / 2;
  switch (s.kind) {
    case K::Straight:
      // The level's first floor begins behind its gate by the mode's apron; later ones begin
      // exactly at the cursor.
      StraightFloor(track_, context_, span, index == 0 ? -chain_.kit->apron : 0, span.length, width_, s.walls);
      AddObstacles(span, s, keepOuts);
      break;
    case K::Ramp:
      if (std::abs(s.rise) > s.length * 0.25) Fail(s.where, "a ramp may climb or fall at most 1 in 4");
      StraightFloor(track_, context_, span, 0, span.length, width_, s.walls);
      break;
    case K::Turn: TurnFloor(track_, context_, span, width_, s.walls); break;
    case K::Pipe:
      if (std::abs(s.rise) > s.length * 0.25) Fail(s.where, "a pipe may climb or fall at most 1 in 4");
      track_.push_back(PipePiece(context_, span, s.radius));
      halfWidth = s.radius;
      break;
    case K::Gap:
      if (s.spring && chain_.kit->springTemplate.empty()) Fail(s.where, chain_.kit->name + " levels have no spring pads");
      if (s.spring) {
        if (prevKind_ != K::Straight) Fail(s.where, "a spring pad needs a straight before its gap");
        Node pad("Spring");
        Json spring;
        spring["type"] = chain_.kit->spring;
        // The recipe gives the force as right, up and forward of the track. It is turned to the
        // track's heading here, and is then in world axes because the level's root has no
        // rotation.
        spring["addForce"] = Vec(cursor_.Right() * s.spring->x + V3(0, s.spring->y, 0) + cursor_.Flat() * s.spring->z);
        pad.Template(chain_.kit->springTemplate)
            .At(context_.Local(cursor_.origin - cursor_.Flat() * 0.9))
            .Turn(V3(0, cursor_.yaw, 0))
            .Add(spring);
        track_.push_back(std::move(pad));
      } else if (s.rise >= 0 || s.length > 2) {
        Fail(s.where, "a gap without a spring must drop (negative rise) and be at most 2 m long");
      }
      break;
    case K::Seesaw: track_.push_back(SeesawPiece(context_, span, width_, s)); break;
    case K::Bridge: {
      // The floor still under the lane at full slide is half the width less the shift. On an 8 m
      // bridge shifting 2 m that leaves 2 m, and the ball's radius and margin take 1, so the lane
      // may be at most 1 m off centre.
      if (s.shift < 0 || std::abs(s.lane) + kBallRadius + kWallMargin > width_ / 2 - s.shift) {
        Fail(s.where, "the bridge slides so far that the guide's lane leaves it");
      }
      track_.push_back(BridgePiece(context_, span, width_, s.shift, s.rate, s.stop));
      break;
    }
    case K::Funnel: break;
  }
  // A pipe's side and a tilted board's edge stand above the floor before them: the
  // ball must come in on the centre line.
  if ((s.kind == K::Pipe || s.kind == K::Seesaw) && std::max(std::abs(prevLane_), std::abs(s.lane)) > kEntryLane) {
    Fail(s.where, std::string("a ") + (s.kind == K::Pipe ? "pipe" : "seesaw") +
                      " is entered on the centre line: keep the guide's lane within " + Number(kEntryLane) +
                      " before and on it (here " + Number(std::abs(prevLane_) > kEntryLane ? prevLane_ : s.lane) + ")");
  }
  // On a flat floor 6 m wide the lane may be up to 2 m off centre: 3 less the ball's radius and
  // the margin. In a pipe the limit is a share of the radius, since the side curves up.
  const double wallRoom = s.kind == K::Pipe ? s.radius * 0.6 : width_ / 2 - kBallRadius - kWallMargin;
  if (std::abs(s.lane) > wallRoom) Fail(s.where, "the guide's lane " + Number(s.lane) + " is too close to the side");
  Guide(span, s, SpeedOf(s));
  CheckLane(s, keepOuts);
  Pickups(span, s);
  Decorate(span, s);
  Sample(span, halfWidth);
  // The steps above read cursor_, along_, prevLane_ and prevKind_ as they were at the section's
  // start, so these move on only now. The slope is dropped because each section sets its own.
  cursor_ = span.End();
  cursor_.pitch = 0;
  along_ += span.length;
  prevLane_ = s.lane;
  prevKind_ = s.kind;
}

// Places the obstacles and collects the areas their parts sweep, which CheckLane tests later. A
// timed one is also given a unique name and a crossing.
void LevelBuilder::AddObstacles(const Span& span, const Section& s, std::vector<KeepOut>& keepOuts) {
  for (const Obstacle& o : s.obstacles) {
    if (!chain_.kit->obstacles.count(o.type)) Fail(o.where, chain_.kit->name + " levels have no " + o.type);
    CheckAt(s, o.at, "an obstacle");
    if (o.kind == Obstacle::Kind::Bar) CheckBar(s, o);
    // PlaceObstacle appends to both lists, so the old sizes tell which track node is the
    // obstacle's first and whether it added a sweep at all.
    const size_t first = track_.size(), sweeps = keepOuts.size();
    PlaceObstacle(o, context_, span, width_, track_, keepOuts);
    if (!o.cross) continue;
    if (keepOuts.size() == sweeps || !keepOuts.back().crossed) Fail(o.where, "only blades, pendulums and bolas are crossed timed");
    // A name of its own, for the guide to point at.
    track_[first].Rename("Hazard" + std::to_string(crossings_.size() + 1));
    KeepOut& k = keepOuts.back();
    // The part's path from the level's root, through the holder that Build makes. The rename has
    // to come first, as the new name goes into it.
    k.part = "Track/" + track_[first].name() + (k.part.empty() ? "" : "/" + k.part);
    AddCrossing(span, s, k);
  }
}

void LevelBuilder::CheckBar(const Section& s, const Obstacle& bar) const {
  // The bar stops a normal ball and lets a small one under: the level needs its pickup.
  if (bar.height <= 2 * kSmallRadius + kBarMargin || bar.height >= 2 * kNormalRadius - kBarMargin) {
    Fail(bar.where, "a bar's underside stands between " + Number(2 * kSmallRadius + kBarMargin) + " and " +
                        Number(2 * kNormalRadius - kBarMargin) + " m up (a small ball passes, a normal one not)");
  }
  // Starts from the size the ball brings into this section and takes the nearest pickup before the
  // bar, in whatever order they are listed. This works because Pickups updates ballSize_ only
  // after the obstacles are checked.
  int size = ballSize_;
  double last = -1;
  for (const SizeSpot& spot : s.sizes) {
    if (spot.at < bar.at && spot.at > last) size = spot.type, last = spot.at;
  }
  if (size != 1) Fail(bar.where, "a bar is passed only by a small ball: put a small size pickup before it");
}

void LevelBuilder::AddCrossing(const Span& span, const Section& s, const KeepOut& k) {
  const double at = (k.from + k.to) / 2, half = (k.to - k.from) / 2;
  const double lane = LaneAt(s, at);
  if (lane + kBallRadius < k.left || lane - kBallRadius > k.right) {
    Fail(s.where, "the guide's lane (" + Number(lane) + ") does not cross the " + k.what + " marked \"cross\"");
  }
  // The ball waits clear of the sweep (braking may carry it a little on) and goes when
  // the part is as far from the crossing as the sweep's half-length along the track
  // and the ball's radius, with a margin.
  const double wait = k.from - kBallRadius - kWaitBack, clearance = half + kBallRadius + kCrossMargin;
  // The part must get clear of the lane on one side at least, or the ball waits for ever.
  const double farthest = std::max(k.right - half - lane, lane - k.left - half);
  if (farthest < clearance + kClearRun) {
    Fail(s.where, "the " + k.what + " marked \"cross\" gets at most " + Number(farthest) + " m from the guide's lane; " +
                      "the ball goes once they are " + Number(clearance) + " m off and needs " + Number(kClearRun) +
                      " m more to cross");
  }
  crossings_.push_back({k.part, BallAt(span, s, wait, LaneAt(s, wait)), BallAt(span, s, at, lane), clearance});
}

void LevelBuilder::CheckAt(const Section& s, double at, const char* what) const {
  if (at < 0 || at > s.length) {
    Fail(s.where, std::string(what) + " at " + Number(at) + " lies outside the section (0 to " + Number(s.length) + ")");
  }
}

// Eases from the previous section's lane to this one's over the first 6 m, or half of a shorter
// section, then holds it. The curve is flat at both ends, so the route has no kink at a joint.
// From lane 0 to 2, the ball is at 1 after 3 m.
double LevelBuilder::LaneAt(const Section& s, double at) const {
  const double blend = std::min(6.0, s.length / 2);
  const double t = std::clamp(at / blend, 0.0, 1.0);
  return prevLane_ + (s.lane - prevLane_) * t * t * (3 - 2 * t);
}

V3 LevelBuilder::BallAt(const Span& span, const Section& s, double at, double lateral) const {
  if (s.kind == Section::Kind::Pipe) return PipeSurface(span, s.radius, at, lateral);
  return span.At(at).At(lateral, kBallRadius);
}

// Adds points up to and including the section's end but not its start, which the section before
// has already added. A gap gets its landing point only, so the route crosses it in one straight
// segment.
void LevelBuilder::Guide(const Span& span, const Section& s, double speed) {
  if (s.kind == Section::Kind::Gap) {
    guide_.push_back(BallAt(span, s, span.length, s.lane));
    speeds_.push_back(speed);
    return;
  }
  // In a turn a segment spans at most 10 degrees, so the chords stay near the arc: about 2.1 m at
  // a radius of 12.
  const double step = span.turning() ? std::min(kGuideStep, span.radius * Rad(10)) : kGuideStep;
  // The tiny subtraction keeps a rounding error from adding a point when the length is a whole
  // number of steps. A 10 m section gets 4 points, 2.5 m apart.
  const int points = std::max(1, static_cast<int>(std::ceil(span.length / step - 1e-9)));
  for (int i = 1; i <= points; ++i) {
    const double at = span.length * i / points;
    guide_.push_back(BallAt(span, s, at, LaneAt(s, at)));
    speeds_.push_back(speed);
  }
}

void LevelBuilder::CheckLane(const Section& s, const std::vector<KeepOut>& keepOuts) const {
  for (const KeepOut& k : keepOuts) {
    if (k.crossed) continue;  // timed (AddCrossing)
    // Looks from 1 m before the sweep to 1 m after it, within the section, because the lane may
    // still be easing across there.
    for (double at = std::max(0.0, k.from - 1); at <= std::min(s.length, k.to + 1); at += 0.25) {
      const double lane = LaneAt(s, at);
      // Room between the ball's side and the nearer edge of the sweep, negative when they overlap.
      // For a sweep of -1 to 1, lane 2.5 leaves 1 m and passes, while 2.3 leaves 0.8 and fails.
      const double gap = std::max(k.left - (lane + kBallRadius), (lane - kBallRadius) - k.right);
      if (gap < kClearance) {
        Fail(s.where, "the guide's lane (" + Number(lane) + " at " + Number(at) + ") passes " + Number(gap) +
                          " m from the " + k.what + " sweeping " + Number(k.left) + ".." + Number(k.right) +
                          " across; keep " + Number(kClearance) + " m");
      }
    }
  }
}

void LevelBuilder::Pickups(const Span& span, const Section& s) {
  const bool pipe = s.kind == Section::Kind::Pipe;
  const double edge = pipe ? s.radius * 0.55 : width_ / 2 - 1.1;
  for (const CoinRun& run : s.coins) {
    if (s.kind == Section::Kind::Gap) Fail(s.where, "coins do not go over gaps");
    // A negative end counts back from the section's end: -3 on a 20 m section means 17.
    const double to = run.to < 0 ? s.length + run.to : run.to;
    CheckAt(s, run.from, "a coin run");
    CheckAt(s, to, "a coin run");
    int k = 0;
    // The small tolerance keeps the last coin when the steps add up to a hair past the end. The
    // spacing must be positive, or the loop would not advance.
    for (double at = run.from; at <= to + 1e-6; at += run.every, ++k) {
      double lateral = LaneAt(s, at);
      switch (run.pattern) {
        case CoinRun::Pattern::Line: break;
        case CoinRun::Pattern::Zigzag: {
          const double amplitude = std::min(1.6, edge - std::abs(lateral));
          // Coins go centre, right, centre, left about the guide's lane. The swing shrinks near a
          // side: on a 6 m floor it is 1.6 m from lane 0 but 0.9 m from lane 1.
          lateral += amplitude * (k % 4 == 1 ? 1 : k % 4 == 3 ? -1 : 0);
          break;
        }
        case CoinRun::Pattern::Left: lateral = -edge; break;
        case CoinRun::Pattern::Right: lateral = edge; break;
      }
      Node coin("Coin");
      coin.Template(chain_.kit->coinTemplate).At(context_.Local(BallAt(span, s, at, lateral) - V3(0, kBallRadius, 0)));
      pickups_.push_back(std::move(coin));
    }
  }
  const ModeKit& kit = *chain_.kit;
  if (!s.keys.empty() && kit.keyTemplate.empty()) Fail(s.where, kit.name + " levels have no keys");
  if (!s.spares.empty() && !kit.sizeTemplate.empty()) {
    Fail(s.where, kit.name + " levels have no spare balls (their \"ResetRoot\" holds the size pickups)");
  }
  if (!(s.sizes.empty() && s.checkpoints.empty()) && kit.sizeTemplate.empty()) {
    Fail(s.where, kit.name + " levels have no size pickups or checkpoints");
  }
  for (const KeySpot& key : s.keys) {
    CheckAt(s, key.at, "a key");
    Node node("Key");
    // A key without a lane of its own lies on the guide's route.
    const double lateral = key.lane.value_or(LaneAt(s, key.at));
    node.Template(chain_.kit->keyTemplate).At(context_.Local(BallAt(span, s, key.at, lateral) - V3(0, kBallRadius, 0)));
    pickups_.push_back(std::move(node));
  }
  for (double at : s.spares) {
    CheckAt(s, at, "a spare ball");
    const Frame f = span.At(at);
    Node anchor("ResetPoint" + std::to_string(++spares_));
    anchor.At(context_.Local(f.At(LaneAt(s, at)))).Turn(V3(0, NormalYaw(f.yaw), 0));
    anchors_.push_back(std::move(anchor));
  }
  // On the guide's lane: the autopilot takes every size pickup it passes.
  for (const SizeSpot& size : s.sizes) {
    CheckAt(s, size.at, "a size pickup");
    Json pickup;
    pickup["type"] = "Obj_UpdateBall_Water";
    pickup["ballType"] = size.type;
    pickup["speed"] = 90;
    Node node("UpdateBall" + std::to_string(anchors_.size() + 1));
    const Frame f = span.At(size.at);
    node.Template(kit.sizeTemplate).At(context_.Local(f.At(LaneAt(s, size.at)))).Turn(V3(0, NormalYaw(f.yaw), 0)).Add(pickup);
    anchors_.push_back(std::move(node));
  }
  // Leaves behind the size set by the pickup farthest along, for bars in later sections. A section
  // without pickups keeps the size as it was.
  double last = -1;
  for (const SizeSpot& spot : s.sizes) {
    if (spot.at > last) ballSize_ = spot.type, last = spot.at;
  }
  for (double at : s.checkpoints) {
    CheckAt(s, at, "a checkpoint");
    const Frame f = span.At(at);
    Node point("Checkpoint" + std::to_string(checkpoints_.size() + 1));
    point.Template(kit.checkpointTemplate).At(context_.Local(f.origin)).Turn(V3(0, NormalYaw(f.yaw), 0));
    checkpoints_.push_back(std::move(point));
  }
}

void LevelBuilder::Decorate(const Span& span, const Section& s) {
  using K = Section::Kind;
  // Marks every so many metres of the level, the first one clear of the start gate.
  auto marks = [&](double every, auto place) {
    // Marks are multiples of the spacing counted from the start gate, so the rhythm runs on across
    // sections. With 50 m behind and 30 m to go, a spacing of 22 gives one mark, at 66, which is
    // 16 m into this section. A mark exactly on a joint falls to the later section.
    for (double mark = std::max(1.0, std::ceil(along_ / every)) * every; mark < along_ + span.length; mark += every) {
      place(mark - along_, static_cast<int>(mark / every));
    }
  };
  const bool pipe = s.kind == K::Pipe;
  if (s.kind == K::Straight || s.kind == K::Ramp || s.kind == K::Turn || pipe) {
    marks(kBeaconEvery, [&](double at, int n) {
      // Beacons alternate sides, odd marks on the right. They stand on top of a wall, so a mark
      // whose side has none is skipped.
      const int side = n % 2 ? 1 : -1;
      const Frame f = span.At(at);
      if (pipe) {
        decor_.push_back(Beacon(context_.Local(f.At(side * (s.radius + 0.15), s.radius)), palette_));
      } else if (s.walls == Walls::Both || s.walls == (side < 0 ? Walls::Left : Walls::Right)) {
        decor_.push_back(Beacon(context_.Local(f.At(side * (width_ / 2 + kWallThickness / 2), kWallHeight)), palette_));
      }
    });
  }
  if (s.kind == K::Straight || s.kind == K::Ramp || pipe) {
    marks(kHoopEvery, [&](double at, int) {
      const Frame f = span.At(at);
      const V3 centre = pipe ? f.origin + f.Up() * s.radius : f.origin;
      decor_.push_back(Hoop(context_.Local(centre), f, pipe ? s.radius + 1 : width_ / 2 + 1.5, palette_));
    });
  }
  if (!chain_.kit->islands) return;
  marks(kIslandEvery, [&](double at, int) {
    const Frame f = span.At(at);
    // The dice are seeded with the level's number, so a rebuild puts the islands in the same
    // places. An extra or reordered draw shifts all the islands after it.
    const int side = dice_.Next() < 0.5 ? -1 : 1;
    const double out = (pipe ? s.radius : width_ / 2) + 8 + dice_.Next() * 8;
    const V3 top = f.origin + f.Right() * (side * out) - V3(0, 7 + dice_.Next() * 9, 0);
    decor_.push_back(Island(context_.Local(top), dice_, palette_));
  });
}

void LevelBuilder::Sample(const Span& span, double halfWidth) {
  // Samples are at most 2 m apart and include both ends; a 5 m span gets four. Call it before
  // along_ moves past the span, as the distances are counted from there.
  const int n = std::max(1, static_cast<int>(std::ceil(span.length / 2)));
  for (int i = 0; i <= n; ++i) {
    const double at = span.length * i / n;
    samples_.push_back({span.At(at).origin, halfWidth, along_ + at});
  }
}

}  // namespace

BuiltLevel BuildLevel(const Chain& chain, const LevelRecipe& recipe, const Frame& start) {
  return LevelBuilder(chain, recipe, start).Build();
}

}  // namespace levelgen
