/*
 * Turns the JSON description of a voice into a Voice for the synthesiser, and note names into MIDI
 * numbers. ReadVoice first rejects keys it doesn't know, then copies the present ones over the
 * defaults of the Voice struct, checking the ranges that rendering depends on. Errors go through
 * Fail with a path built from `where`, so a message points to the exact key in the recipe.
 */
#include "voice_reader.h"

#include <map>
#include <vector>

namespace soundgen {
namespace {

using content_tools::CheckKeys;
using content_tools::Fail;
using content_tools::Need;
using content_tools::Number;
using content_tools::Numbers;
using content_tools::String;

// A number, or a [from, to] pair for values that sweep over the voice.
std::pair<float, float> Sweep(const Json& value, const std::string& where) {
  // A single number becomes a sweep with equal ends, which Render treats as a constant value.
  if (value.is_array()) {
    const auto v = Numbers(value, 2, where);
    return {v[0], v[1]};
  }
  const float v = Number(value, where);
  return {v, v};
}

Wave ReadWave(const std::string& name, const std::string& where) {
  static const std::map<std::string, Wave> waves{{"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
                                                 {"saw", Wave::Saw},   {"noise", Wave::Noise},       {"fm", Wave::Fm}};
  auto it = waves.find(name);
  if (it == waves.end()) Fail(where, "unknown wave \"" + name + "\"");
  return it->second;
}

}  // namespace

// `extra` names further keys the caller handles itself; they pass the check but are not read here.
// Music instruments pass none.
Voice ReadVoice(const Json& o, const std::string& where, std::initializer_list<const char*> extra) {
  std::vector<const char*> allowed{"wave", "freq", "glide", "vibrato", "fm", "harmonics", "unison", "attack", "decay", "sustain",
                                   "release", "length", "gain", "filter", "comb", "tremolo", "pan"};
  allowed.insert(allowed.end(), extra.begin(), extra.end());
  if (!o.is_object()) Fail(where, "expected an object");
  // Without this check a misspelt key would be ignored and its default used unnoticed. The
  // comparison is by text, since `key` is a string, not a pointer.
  for (const auto& [key, value] : o.items())
    if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }) == allowed.end())
      Fail(where, "unknown key \"" + key + "\"");

  auto at = [&](const char* key) { return where + "." + key; };
  // Used with the field's current value as fallback, so most defaults live only in the Voice
  // struct.
  auto number = [&](const char* key, float fallback) { return o.contains(key) ? Number(o.at(key), at(key)) : fallback; };
  Voice v;
  v.wave = ReadWave(String(Need(o, "wave", where), at("wave")), at("wave"));
  if (o.contains("freq")) std::tie(v.freq_from, v.freq_to) = Sweep(o.at("freq"), at("freq"));
  // Render divides one frequency by the other and raises the ratio to a power, so neither may be
  // zero or negative. Without "freq" both stay at 440.
  if (v.freq_from <= 0 || v.freq_to <= 0) Fail(at("freq"), "frequencies must be positive");
  v.glide = number("glide", 0);
  if (o.contains("vibrato")) {
    const auto vib = Numbers(o.at("vibrato"), 2, at("vibrato"));
    v.vibrato_rate = vib[0], v.vibrato_semitones = vib[1];
  }
  // Accepted with any wave, but only the FM oscillator uses the index; in the same way "harmonics"
  // matters only for sine.
  if (o.contains("fm")) {
    const Json& fm = o.at("fm");
    CheckKeys(fm, {"ratio", "index"}, at("fm"));
    v.fm_ratio = Number(Need(fm, "ratio", at("fm")), at("fm") + ".ratio");
    std::tie(v.fm_index_from, v.fm_index_to) = Sweep(Need(fm, "index", at("fm")), at("fm") + ".index");
  }
  if (o.contains("harmonics"))
    for (const auto& h : o.at("harmonics")) v.harmonics.push_back(Number(h, at("harmonics")));
  if (o.contains("unison")) {
    const auto u = Numbers(o.at("unison"), 2, at("unison"));
    // The pair is [count, cents]. A fractional count is cut, so 2.9 gives 2, and Render raises a
    // count below 1 to 1.
    v.unison = static_cast<int>(u[0]), v.unison_cents = u[1];
  }
  v.attack = number("attack", v.attack);
  v.decay = number("decay", v.decay);
  v.sustain = number("sustain", v.sustain);
  v.release = number("release", v.release);
  v.length = number("length", v.length);
  v.gain = number("gain", v.gain);
  v.pan = number("pan", v.pan);
  if (o.contains("filter")) {
    const Json& f = o.at("filter");
    CheckKeys(f, {"type", "freq", "q"}, at("filter"));
    Filter filter;
    const std::string type = String(Need(f, "type", at("filter")), at("filter") + ".type");
    if (type == "lowpass") filter.kind = Filter::Kind::Lowpass;
    else if (type == "highpass") filter.kind = Filter::Kind::Highpass;
    else if (type == "bandpass") filter.kind = Filter::Kind::Bandpass;
    else Fail(at("filter"), "unknown filter type \"" + type + "\"");
    std::tie(filter.from, filter.to) = Sweep(Need(f, "freq", at("filter")), at("filter") + ".freq");
    filter.q = f.contains("q") ? Number(f.at("q"), at("filter") + ".q") : filter.q;
    // Set only when the key is present; an empty optional makes Render skip the filter.
    v.filter = filter;
  }
  if (o.contains("comb")) {
    const Json& c = o.at("comb");
    CheckKeys(c, {"freq", "feedback"}, at("comb"));
    v.comb_freq = Number(Need(c, "freq", at("comb")), at("comb") + ".freq");
    v.comb_feedback = Number(Need(c, "feedback", at("comb")), at("comb") + ".feedback");
    // At 1 the resonator would not die away and Render's output factor of 1 - feedback would be
    // zero.
    if (v.comb_feedback < 0 || v.comb_feedback >= 1) Fail(at("comb"), "feedback must be in [0, 1)");
  }
  if (o.contains("tremolo")) {
    const auto t = Numbers(o.at("tremolo"), 2, at("tremolo"));
    v.tremolo_rate = t[0], v.tremolo_depth = t[1];
  }
  // Bounds the buffer Render allocates: 60 s is 2,646,000 samples. A note of a music part replaces
  // the length later, on its own copy.
  if (v.length <= 0 || v.length > 60) Fail(at("length"), "length must be in (0, 60] seconds");
  return v;
}

// Gives MIDI numbers with C4 = 60: "A4" is 69 and "Bb3" is 12 * 4 + 10 = 58. The octave belongs to
// the letter, so "Cb4" is 59 and the pitch is not folded into 0..11 as chord roots are.
int NoteNumber(const std::string& name, const std::string& where) {
  static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  // At least two characters, so that reading name[1] below stays inside the name.
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') Fail(where, "bad note \"" + name + "\"");
  int pitch = kSteps[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#') ++pitch, ++i;
  else if (name[i] == 'b') --pitch, ++i;
  // std::stoi throws when there are no digits, as in "C#", or when the number is too large; both
  // end in the same error message.
  try {
    size_t used = 0;
    const int octave = std::stoi(name.substr(i), &used);
    // std::stoi stops at the first character that isn't a digit, so "E5x" would pass as E5 without
    // comparing the length used.
    if (i + used != name.size()) throw std::invalid_argument(name);
    return 12 * (octave + 1) + pitch;
  } catch (const std::exception&) {
    Fail(where, "bad note \"" + name + "\"");
  }
}

}  // namespace soundgen
