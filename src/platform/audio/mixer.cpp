/*
 * Holds the process's one audio state and hands out mixer channels to the sources. Open settles on
 * device or silent output, and later calls change nothing until Close resets the state. Play
 * claims a channel and Stop returns it; with silent output no channels exist, so Play gives -1 and
 * the other calls do nothing.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/mixer_library.h"
#include "platform/core/log.h"
#include "platform/core/sdl_library.h"

namespace rb::audio {
namespace {

constexpr int kFirstChannels = 16;

struct State {
  bool open = false;
  bool silent = false;
  int rate = 44100;
  int frameBytes = 4;
  // A channel stays taken until Stop, even if its sound has already run out in the mixer.
  std::vector<bool> taken;  // by channel
};

State& S() {
  static State state;
  return state;
}

// Opens SDL audio on the environment's driver and the mixer on it; the error text, or
// "" on success.
std::string OpenDevice() {
  const mixer::Library* mix = mixer::Lib();
  if (!mix) return "no mixer library";
  mix->Init(MIX_INIT_OGG);
  if (sdl::Lib().InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::string error = sdl::Lib().GetError();
    mix->Quit();
    return error;
  }
  // The device may choose another rate than 44100, so the real one is queried below; Seconds
  // depends on it.
  if (mix->OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
    std::string error = sdl::Lib().GetError();
    sdl::Lib().QuitSubSystem(SDL_INIT_AUDIO);
    mix->Quit();
    return error;
  }
  State& s = S();
  Uint16 format = 0;
  int channels = 0;
  mix->QuerySpec(&s.rate, &format, &channels);
  // Bytes for one moment of sound over all channels: 16-bit stereo gives 16 / 8 * 2 = 4.
  s.frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  s.taken.assign(static_cast<size_t>(mix->AllocateChannels(kFirstChannels)), false);
  return "";
}

// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64; values outside the range are clamped first.
int Volume128(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool DeviceOpen() { return S().open && !S().silent; }

}  // namespace

void Open(Output output) {
  State& s = S();
  if (s.open) return;
  // Set before the device is tried: whether that works or falls back to silence, the output counts
  // as open.
  s.open = true;
  if (output == Output::Device) {
    std::string error = OpenDevice();
    if (error.empty()) {
      log::Info(log::Cat("audio: ", sdl::Lib().GetCurrentAudioDriver(), " at ", s.rate, " Hz"));
      return;
    }
    log::Warning("audio: no sound device (" + error + "); sounds play silently");
  }
  s.silent = true;
}

void Close() {
  State& s = S();
  if (DeviceOpen()) {
    const mixer::Library* mix = mixer::Lib();
    mix->HaltChannel(-1);
    mix->CloseAudio();
    sdl::Lib().QuitSubSystem(SDL_INIT_AUDIO);
    mix->Quit();
  }
  // Clears the taken list too, so a source that stops after this finds its old channel out of
  // range and Stop returns early.
  s = State{};
}

bool isOpen() { return S().open; }
bool isSilent() { return S().silent; }

namespace mixer {

void EnsureOpen() {
  if (!S().open) Open(Output::Silent);
}

float Seconds(const Mix_Chunk& chunk) {
  const State& s = S();
  // For example, 352800 bytes at 4 bytes a frame and 44100 Hz last 2 seconds.
  return static_cast<float>(chunk.alen) / static_cast<float>(s.frameBytes * s.rate);
}

int Play(Mix_Chunk* chunk, bool loop, float volume) {
  State& s = S();
  if (!chunk || !DeviceOpen()) return -1;
  const Library* mix = Lib();
  int channel = -1;
  for (size_t i = 0; i < s.taken.size() && channel < 0; ++i) {
    if (!s.taken[i]) channel = static_cast<int>(i);
  }
  if (channel < 0) {
    // With all 16 taken, the new sound gets channel 16 and the mixer is asked for 32. If it grants
    // no more than before, the sound gets no channel.
    channel = static_cast<int>(s.taken.size());
    s.taken.resize(static_cast<size_t>(mix->AllocateChannels(static_cast<int>(s.taken.size()) * 2)), false);
    if (channel >= static_cast<int>(s.taken.size())) return -1;
  }
  // Set before playing, so the sound does not begin at the loudness left by the channel's last
  // user.
  mix->Volume(channel, Volume128(volume));
  if (mix->PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    log::Warning(std::string("audio: cannot play a clip: ") + sdl::Lib().GetError());
    return -1;
  }
  // Marked only after a successful start, so a failed one leaves the channel free.
  s.taken[static_cast<size_t>(channel)] = true;
  return channel;
}

void SetVolume(int channel, float volume) {
  if (channel >= 0 && DeviceOpen()) Lib()->Volume(channel, Volume128(volume));
}

void Stop(int channel) {
  auto& taken = S().taken;
  if (channel < 0 || static_cast<size_t>(channel) >= taken.size()) return;
  // Needs no check for an open device: the range test above passes only when channels were
  // allocated on one.
  Lib()->HaltChannel(channel);
  taken[static_cast<size_t>(channel)] = false;
}

}  // namespace mixer
}  // namespace rb::audio
