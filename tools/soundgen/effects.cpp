/*
 * Renders a sound effect from a JSON recipe. RenderEffect makes a silent buffer of the clip's
 * length, lets MixLayer add each layer to it in turn, and then masters the sum. One seeded Rng is
 * handed through all layers, so their order can affect the result. The closing fade comes after
 * mastering, so the level is set before the end is brought down to zero.
 */
#include "effects.h"

#include <cmath>

#include "mix.h"
#include "voice_reader.h"

namespace soundgen {
namespace {

using content_tools::CheckKeys;
using content_tools::Fail;
using content_tools::Need;
using content_tools::Number;
using content_tools::String;

float Ease(const std::string& name, float t, const std::string& where) {
  if (name == "linear") return t;
  if (name == "out_quad") return t * (2 - t);
  if (name == "in_out_circ")
    return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(std::max(0.0f, 1 - std::pow(-2 * t + 2, 2.0f))) + 1) / 2;
  Fail(where, "unknown ease \"" + name + "\"");
}

// Time at which the eased progress reaches `target` (the eases are monotonic).
float EaseTime(const std::string& ease, float target, float over, const std::string& where) {
  // Halves the interval around the target, which works for any rising ease without an inverse
  // formula. For "out_quad" a target of 0.75 closes in on 0.5, which is then scaled by `over`.
  float lo = 0, hi = 1;
  for (int i = 0; i < 40; ++i) {
    const float mid = (lo + hi) / 2;
    (Ease(ease, mid, where) < target ? lo : hi) = mid;
  }
  return hi * over;
}

void MixLayer(const Json& layer, float clip_length, bool loop, Rng& rng, std::vector<float>& out, const std::string& where) {
  Voice voice = ReadVoice(layer, where, {"start", "notes", "glide_to", "repeat_at"});
  const float start = layer.contains("start") ? Number(layer.at("start"), where + ".start") : 0.0f;
  // Each hit is rendered anew with the shared Rng, rather than one rendering being copied to every
  // position.
  auto mix = [&](const Voice& v, float at, float gain) {
    MixAt(out, Render(v, rng, loop), static_cast<size_t>(std::lround(at * kSampleRate)), gain, loop);
  };
  if (layer.contains("notes")) {
    const float glide_to = layer.contains("glide_to") ? Number(layer.at("glide_to"), where + ".glide_to") : 1.0f;
    for (const auto& note : layer.at("notes")) {
      if (!note.is_array() || note.size() < 3 || note.size() > 4) Fail(where + ".notes", "a note is [time, midi, length, velocity?]");
      Voice v = voice;
      v.freq_from = MidiToHz(Number(note[1], where + ".notes"));
      // glide_to is a ratio, not a frequency: 2 ends the note an octave higher.
      v.freq_to = v.freq_from * glide_to;
      v.length = Number(note[2], where + ".notes");
      mix(v, start + Number(note[0], where + ".notes"), note.size() == 4 ? Number(note[3], where + ".notes") : 1.0f);
    }
  } else if (layer.contains("repeat_at")) {
    const Json& r = layer.at("repeat_at");
    const std::string w = where + ".repeat_at";
    CheckKeys(r, {"count", "over", "ease"}, w);
    const int count = static_cast<int>(Number(Need(r, "count", w), w + ".count"));
    const float over = Number(Need(r, "over", w), w + ".over");
    const std::string ease = r.contains("ease") ? String(r.at("ease"), w + ".ease") : "linear";
    // Dividing by the count, not by one less, leaves the last hit short of `over`: 4 linear hits
    // over 2 seconds fall at 0, 0.5, 1 and 1.5.
    for (int k = 0; k < count; ++k)
      mix(voice, start + EaseTime(ease, static_cast<float>(k) / static_cast<float>(count), over, w), 1.0f);
  } else {
    // Without a length of its own the sound fills the clip from its start to the end.
    if (!layer.contains("length")) voice.length = clip_length - start;
    mix(voice, start, 1.0f);
  }
}

}  // namespace

Clip RenderEffect(const Json& recipe, const std::string& where) {
  CheckKeys(recipe, {"name", "sets", "length", "loop", "seed", "peak", "layers"}, where);
  Clip clip;
  clip.name = String(Need(recipe, "name", where), where + ".name");
  const float length = Number(Need(recipe, "length", where), where + ".length");
  if (length <= 0 || length > 30) Fail(where, "length must be in (0, 30] seconds");
  const bool loop = recipe.value("loop", false);
  // A recipe without a seed gets 1, so it starts from the same random state on every run.
  Rng rng(recipe.value("seed", 1u));
  clip.samples.assign(static_cast<size_t>(std::lround(length * kSampleRate)), 0.0f);
  const Json& layers = Need(recipe, "layers", where);
  for (size_t i = 0; i < layers.size(); ++i)
    MixLayer(layers[i], length, loop, rng, clip.samples, where + ".layers[" + std::to_string(i) + "]");
  Master(clip.samples, 0, recipe.contains("peak") ? Number(recipe.at("peak"), where + ".peak") : 0.89f);
  if (!loop) {
    // A few milliseconds of fade so a clip cut at its length never ends in a click.
    const size_t fade = std::min<size_t>(clip.samples.size(), kSampleRate / 200);
    for (size_t i = 0; i < fade; ++i) clip.samples[clip.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  return clip;
}

}  // namespace soundgen
