#include "platform/audio/mixer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/log.h"

namespace rb::audio {
namespace {

constexpr int kFirstChannels = 16;

struct State {
  bool open = false;
  bool silent = false;
  int rate = 44100;
  int frameBytes = 4;
  std::vector<bool> taken;  // by channel
};

State& S() {
  static State state;
  return state;
}

// Opens SDL audio and the mixer on the driver (nullptr: SDL's own choice); the error
// text, or "" on success.
std::string OpenOn(const char* driver) {
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  else SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the environment's choice
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
    std::string error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return error;
  }
  State& s = S();
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&s.rate, &format, &channels);
  s.frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  s.taken.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), false);
  s.open = true;
  return "";
}

int Volume128(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

void Open(Output output) {
  State& s = S();
  if (s.open) return;
  Mix_Init(MIX_INIT_OGG);
  if (output == Output::Device) {
    std::string error = OpenOn(nullptr);
    if (error.empty()) {
      log::Info(log::Cat("audio: ", SDL_GetCurrentAudioDriver(), " at ", s.rate, " Hz"));
      return;
    }
    log::Warning("audio: no sound device (" + error + "); sounds play silently");
  }
  std::string error = OpenOn("dummy");
  if (!error.empty()) {
    log::Error("audio: the mixer cannot be opened (" + error + "); no clip can be loaded");
    return;
  }
  s.silent = true;
}

void Close() {
  State& s = S();
  if (!s.open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Mix_Quit();
  s = State{};
}

bool isOpen() { return S().open; }
bool isSilent() { return S().silent; }

namespace mixer {

bool EnsureOpen() {
  if (!S().open) Open(Output::Silent);
  return S().open;
}

float Seconds(const Mix_Chunk& chunk) {
  const State& s = S();
  return static_cast<float>(chunk.alen) / static_cast<float>(s.frameBytes * s.rate);
}

int Play(Mix_Chunk& chunk, bool loop, float volume) {
  State& s = S();
  if (!s.open) return -1;
  int channel = -1;
  for (size_t i = 0; i < s.taken.size() && channel < 0; ++i) {
    if (!s.taken[i]) channel = static_cast<int>(i);
  }
  if (channel < 0) {
    channel = static_cast<int>(s.taken.size());
    s.taken.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(s.taken.size()) * 2)), false);
    if (channel >= static_cast<int>(s.taken.size())) return -1;
  }
  Mix_Volume(channel, Volume128(volume));
  if (Mix_PlayChannel(channel, &chunk, loop ? -1 : 0) < 0) {
    log::Warning(std::string("audio: cannot play a clip: ") + Mix_GetError());
    return -1;
  }
  s.taken[static_cast<size_t>(channel)] = true;
  return channel;
}

void SetVolume(int channel, float volume) {
  if (channel >= 0 && S().open) Mix_Volume(channel, Volume128(volume));
}

void Stop(int channel) {
  auto& taken = S().taken;
  if (channel < 0 || static_cast<size_t>(channel) >= taken.size()) return;
  Mix_HaltChannel(channel);
  taken[static_cast<size_t>(channel)] = false;
}

}  // namespace mixer
}  // namespace rb::audio
