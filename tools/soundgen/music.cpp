/*
 * Turns a music recipe into a levelled stereo loop. The Sequencer constructor reads tempo, chords
 * and instrument voices; Render then mixes the parts one after another into a buffer of fixed
 * length, adds delay, reverb and final level, and returns the clip. Parts place their notes by
 * step number, and FrameAt converts steps to frames, so they share one time grid. The notes also
 * share one random generator, so adding or reordering parts can change the noise and unison phases
 * of the notes after them.
 */
#include "music.h"

#include <cmath>
#include <map>
#include <sstream>

#include "mix.h"
#include "voice_reader.h"

namespace soundgen {
namespace {

using content_tools::CheckKeys;
using content_tools::Fail;
using content_tools::Need;
using content_tools::Number;
using content_tools::Numbers;
using content_tools::String;

// `intervals` starts with the root and holds at least three entries; ChordTones reads entries 1
// and 2 without a check.
struct Chord {
  int root = 0;                // pitch class, C = 0
  std::vector<int> intervals;  // semitones above the root
};

// Reads a root letter and an optional # or b, then looks up the whole remainder as the quality:
// "F#m7" gives root 6 and {0, 3, 7, 10}.
Chord ParseChord(const std::string& symbol, const std::string& where) {
  static const std::map<std::string, std::vector<int>> kQualities{
      {"", {0, 4, 7}},        {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}},    {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}}};
  static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (symbol.empty() || symbol[0] < 'A' || symbol[0] > 'G') Fail(where, "bad chord \"" + symbol + "\"");
  Chord c;
  c.root = kSteps[symbol[0] - 'A'];
  size_t i = 1;
  if (i < symbol.size() && symbol[i] == '#') c.root += 1, ++i;
  else if (i < symbol.size() && symbol[i] == 'b') c.root -= 1, ++i;
  auto q = kQualities.find(symbol.substr(i));
  if (q == kQualities.end()) Fail(where, "unknown chord quality in \"" + symbol + "\"");
  c.intervals = q->second;
  // Folds the root back into 0..11: "Cb" gives -1 and becomes 11, "B#" gives 12 and becomes 0.
  c.root = (c.root + 12) % 12;
  return c;
}

// Returns MIDI notes, with C in octave 4 as 60. Rests, holds and unknown characters return an
// empty list, so Part plays nothing for them.
std::vector<int> ChordTones(char step, const Chord& chord, int octave) {
  const int root = 12 * (octave + 1) + chord.root;
  const auto& iv = chord.intervals;
  switch (step) {
    case '1': return {root};
    case '3': return {root + iv[1]};
    case '5': return {root + iv[2]};
    // A triad has no seventh and gets the octave instead: over C in octave 2 this is 48, over C7
    // it is 46.
    case '7': return {root + (iv.size() > 3 ? iv[3] : 12)};
    case '8': return {root + 12};
    case '9': return {root + 14};
    case 'c': {
      std::vector<int> all;
      for (int i : iv) all.push_back(root + i);
      return all;
    }
    default: return {};
  }
}

// Made for a single render: Render advances `rng_`, so a second call could sound different. It
// keeps a reference to the recipe, which must outlive it.
class Sequencer {
 public:
  Sequencer(const Json& recipe, const std::string& where) : recipe_(recipe), where_(where), rng_(recipe.value("seed", 1u)) {
    CheckKeys(recipe, {"name", "sets", "bpm", "bars", "steps_per_bar", "seed", "peak", "drive", "chords", "instruments", "parts",
                       "delay", "reverb"},
              where);
    bars_ = static_cast<int>(Number(Need(recipe, "bars", where), where + ".bars"));
    steps_per_bar_ = recipe.contains("steps_per_bar") ? static_cast<int>(Number(recipe.at("steps_per_bar"), where)) : 16;
    const float bpm = Number(Need(recipe, "bpm", where), where + ".bpm");
    // Must precede the next line, which divides by two of these values.
    if (bars_ <= 0 || steps_per_bar_ <= 0 || bpm <= 0) Fail(where, "bars, steps_per_bar and bpm must be positive");
    // A bar is four beats however many steps it has: at 128 bpm with 16 steps, one step is 60 /
    // 128 * 4 / 16 = 0.1172 s.
    step_seconds_ = 60.0f / bpm * 4.0f / static_cast<float>(steps_per_bar_);
    for (const auto& c : Need(recipe, "chords", where)) chords_.push_back(ParseChord(String(c, where + ".chords"), where + ".chords"));
    // Part picks a chord by the bar number modulo the list size, which must not be zero.
    if (chords_.empty()) Fail(where, "needs at least one chord");
    for (const auto& [name, voice] : Need(recipe, "instruments", where).items())
      instruments_.emplace(name, ReadVoice(voice, where + ".instruments." + name, {}));
  }

  Clip Render() {
    Clip clip;
    clip.name = String(Need(recipe_, "name", where_), where_ + ".name");
    clip.channels = 2;
    // The length is fixed before a note is played: 12 bars of 16 steps at 128 bpm are 22.5 s, or
    // 992250 frames. Tails past that wrap to the start.
    Stereo mix(FrameAt(bars_ * steps_per_bar_));
    const Json& parts = Need(recipe_, "parts", where_);
    for (size_t i = 0; i < parts.size(); ++i) Part(parts[i], where_ + ".parts[" + std::to_string(i) + "]", mix);
    if (recipe_.contains("delay")) {
      const Json& d = recipe_.at("delay");
      const std::string w = where_ + ".delay";
      CheckKeys(d, {"steps", "feedback", "mix"}, w);
      // Giving the delay in steps keeps echoes on the grid at any tempo: 3 steps at 128 bpm are
      // 15504 frames.
      LoopDelay(mix, FrameAt(static_cast<int>(Number(Need(d, "steps", w), w))), Number(Need(d, "feedback", w), w),
                Number(Need(d, "mix", w), w));
    }
    // Runs after the delay, so the echoes get reverb too.
    if (recipe_.contains("reverb")) {
      const Json& r = recipe_.at("reverb");
      const std::string w = where_ + ".reverb";
      CheckKeys(r, {"mix", "room", "damp"}, w);
      LoopReverb(mix, Number(Need(r, "mix", w), w), Number(Need(r, "room", w), w), Number(Need(r, "damp", w), w));
    }
    clip.samples = mix.Interleaved();
    // Levels both channels as one buffer, so they get the same gain and the panning keeps its
    // balance.
    Master(clip.samples, recipe_.contains("drive") ? Number(recipe_.at("drive"), where_) : 0.0f,
           recipe_.contains("peak") ? Number(recipe_.at("peak"), where_) : 0.89f);
    return clip;
  }

 private:
  // Rounds from the start of the loop rather than adding rounded steps, so errors don't pile up.
  // At 128 bpm a step is 5167.97 frames: step 192 lands on 992250, while 192 steps of 5168 would
  // end 6 frames late.
  size_t FrameAt(int step) const { return static_cast<size_t>(std::lround(static_cast<double>(step) * step_seconds_ * kSampleRate)); }

  // Takes the voice by value because it changes pitch and length for this note. An `hz` or
  // `seconds` of 0 keeps the instrument's own value, as drum hits do.
  void Play(Voice v, float hz, float seconds, int step, float gain, float pan, Stereo& mix) {
    // Setting both ends removes the instrument's pitch sweep, so the note holds its pitch.
    if (hz > 0) v.freq_from = v.freq_to = hz;
    // The envelope fades over the last `release` seconds, so adding the release makes the fade
    // begin when the held time is over.
    if (seconds > 0) v.length = seconds + v.release;
    const std::vector<float> note = soundgen::Render(v, rng_);
    // Maps pan -1..1 to an angle of 0..pi/2. The centre gives 0.707 on each side, and the squares
    // of the two gains add up to 1.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.785398f;  // equal-power pan
    const size_t at = FrameAt(step);
    MixAt(mix.left, note, at, gain * std::cos(angle), true);
    MixAt(mix.right, note, at, gain * std::sin(angle), true);
  }

  void Part(const Json& part, const std::string& where, Stereo& mix) {
    CheckKeys(part, {"instrument", "steps", "melody", "octave", "gain", "pan", "bars", "gate"}, where);
    const std::string name = String(Need(part, "instrument", where), where + ".instrument");
    auto it = instruments_.find(name);
    if (it == instruments_.end()) Fail(where, "unknown instrument \"" + name + "\"");
    const Voice& voice = it->second;
    const float gain = part.contains("gain") ? Number(part.at("gain"), where + ".gain") : 1.0f;
    const float pan = part.contains("pan") ? Number(part.at("pan"), where + ".pan") : voice.pan;
    const float gate = part.contains("gate") ? Number(part.at("gate"), where + ".gate") : 0.9f;
    // The range is half open: [0, 4] plays bars 0 to 3.
    int from = 0, to = bars_;
    if (part.contains("bars")) {
      const auto b = Numbers(part.at("bars"), 2, where + ".bars");
      from = static_cast<int>(b[0]), to = static_cast<int>(b[1]);
      if (from < 0 || to > bars_ || from >= to) Fail(where + ".bars", "bar range outside the loop");
    }

    // A melody takes precedence: the part returns at the end of this block without reading "steps"
    // or "octave".
    if (part.contains("melody")) {
      std::istringstream tokens(String(part.at("melody"), where + ".melody"));
      std::vector<std::pair<int, int>> notes;  // midi (-1 rest), steps
      for (std::string token; tokens >> token;) {
        const auto colon = token.find(':');
        if (colon == std::string::npos) Fail(where + ".melody", "a token is NOTE:steps or r:steps, got \"" + token + "\"");
        const int steps = std::stoi(token.substr(colon + 1));
        const std::string pitch = token.substr(0, colon);
        notes.emplace_back(pitch == "r" ? -1 : NoteNumber(pitch, where + ".melody"), steps);
      }
      if (notes.empty()) Fail(where + ".melody", "empty melody");
      // Repeats the melody until the bar range ends: 8 steps of notes play twice in a 16-step bar.
      // Only the start of a note is checked, so the last one may ring past the range.
      for (int step = from * steps_per_bar_, i = 0; step < to * steps_per_bar_; step += notes[i].second, i = (i + 1) % static_cast<int>(notes.size()))
        if (notes[i].first >= 0)
          Play(voice, MidiToHz(static_cast<float>(notes[i].first)), static_cast<float>(notes[i].second) * step_seconds_ * gate, step, gain, pan, mix);
      return;
    }

    std::vector<std::string> patterns;
    const Json& steps = Need(part, "steps", where);
    if (steps.is_array())
      for (const auto& s : steps) patterns.push_back(String(s, where + ".steps"));
    else
      patterns.push_back(String(steps, where + ".steps"));
    // A shorter pattern repeats within the bar: "x..." in 16 steps hits 0, 4, 8 and 12. The empty
    // test comes first because the modulo would divide by zero.
    for (const auto& p : patterns)
      if (p.empty() || steps_per_bar_ % static_cast<int>(p.size()) != 0)
        Fail(where + ".steps", "a pattern's length must divide " + std::to_string(steps_per_bar_) + ": \"" + p + "\"");
    // The presence of "octave", not its value, decides whether characters mean chord tones or drum
    // hits.
    const bool pitched = part.contains("octave");
    const int octave = pitched ? static_cast<int>(Number(part.at("octave"), where + ".octave")) : 0;
    for (int bar = from; bar < to; ++bar) {
      // Patterns count from the part's first bar but chords from the start of the loop: a part
      // over bars [4, 8] begins with its first pattern on the chord of bar 4.
      const std::string& p = patterns[static_cast<size_t>(bar - from) % patterns.size()];
      const Chord& chord = chords_[static_cast<size_t>(bar) % chords_.size()];
      for (int s = 0; s < steps_per_bar_; ++s) {
        const char c = p[static_cast<size_t>(s) % p.size()];
        const int step = bar * steps_per_bar_ + s;
        if (!pitched) {
          if (c == 'x' || c == 'X' || c == 'o') Play(voice, 0, 0, step, gain * (c == 'X' ? 1.3f : c == 'o' ? 0.55f : 1.0f), pan, mix);
          continue;
        }
        // Counts the "-" steps that follow: in "1.1-" the second note holds 2 steps. The count
        // stops at the bar line, so a "-" opening the next bar doesn't lengthen this note.
        int held = 1;
        while (s + held < steps_per_bar_ && p[static_cast<size_t>(s + held) % p.size()] == '-') ++held;
        for (int midi : ChordTones(c, chord, octave))
          Play(voice, MidiToHz(static_cast<float>(midi)), static_cast<float>(held) * step_seconds_ * gate, step, gain, pan, mix);
      }
    }
  }

  const Json& recipe_;
  std::string where_;
  Rng rng_;
  int bars_ = 0, steps_per_bar_ = 16;
  float step_seconds_ = 0;
  std::vector<Chord> chords_;
  std::map<std::string, Voice> instruments_;
};

}  // namespace

Clip RenderMusic(const Json& recipe, const std::string& where) { return Sequencer(recipe, where).Render(); }

}  // namespace soundgen
