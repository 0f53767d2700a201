/*
 * Plays clips by keeping a clock for each voice and, on a device, a mixer channel beside it. Start
 * makes a voice and puts the source on a shared list; AdvanceAll moves the listed sources on each
 * frame and drops those that have nothing left to play. The clock decides when a voice ends, and
 * the channel is halted to match.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

namespace rb {

RB_REGISTER_COMPONENT(AudioSource);

namespace {

// Holds handles, not owners: a destroyed source tests false and AdvanceAll drops it.
std::vector<Ref<AudioSource>>& Playing() {
  static std::vector<Ref<AudioSource>> sources;
  return sources;
}

}  // namespace

// Voices are left out because a channel belongs to one source; with a shared one, stopping either
// source would cut off the other.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      clipPath_(other.clipPath_),
      loadedPath_(other.loadedPath_),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Fields(FieldVisitor& v) {
  v.Field("clip", clipPath_);
  v.Field("loop", loop_);
  v.Field("volume", volume_);
  v.Field("mute", mute_);
  v.Field("playOnAwake", playOnAwake);
  // The visitor gets volume_ itself, bypassing the clamp in setVolume, so a value of 1.5 is
  // brought back to 1 here.
  volume_ = std::clamp(volume_, 0.0f, 1.0f);
}

const std::shared_ptr<const AudioClip>& AudioSource::clip() const {
  if (clipPath_ != loadedPath_) {
    // Recorded before loading, so a path that fails is not tried again on each call.
    loadedPath_ = clipPath_;
    clip_ = clipPath_.empty() ? nullptr : AudioClip::Load(clipPath_);
  }
  return clip_;
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  if (main_) {
    audio::mixer::Stop(main_->channel);
    main_.reset();
  }
  clip_ = std::move(clip);
  // With both paths empty, clip() sees no difference and keeps the clip set here.
  clipPath_.clear();
  loadedPath_.clear();
}

void AudioSource::setLoop(bool on) {
  // The mixer cannot change a playing channel's looping; the clock follows at once, the
  // heard sound from the next Play.
  loop_ = on;
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::setMute(bool on) {
  mute_ = on;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  if (main_) audio::mixer::SetVolume(main_->channel, Loudness(*main_));
  for (auto& shot : shots_) audio::mixer::SetVolume(shot.channel, Loudness(shot));
}

std::optional<AudioSource::Voice> AudioSource::Start(std::shared_ptr<const AudioClip> clip, bool loop, float volumeScale) {
  if (!clip) return std::nullopt;
  if (!isActiveAndEnabled()) {
    log::Warning("AudioSource on '" + name() + "': a disabled source cannot play " + clip->name());
    return std::nullopt;
  }
  Voice voice{clip, -1, 0, volumeScale};
  // The channel may be -1, for silent output or when the mixer cannot play. The voice is kept all
  // the same and runs by its clock; SetVolume and Stop ignore a negative channel.
  voice.channel = audio::mixer::Play(clip->chunk(), loop, Loudness(voice));
  Track();
  return voice;
}

void AudioSource::Play() {
  auto c = clip();
  if (main_) {
    audio::mixer::Stop(main_->channel);
    main_.reset();
  }
  // Without a clip, or on a disabled source, this leaves main_ empty: the old sound has stopped
  // and nothing replaces it.
  main_ = Start(std::move(c), loop_, 1);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (auto voice = Start(std::move(clip), false, volumeScale)) shots_.push_back(std::move(*voice));
}

void AudioSource::Stop() {
  if (main_) audio::mixer::Stop(main_->channel);
  for (auto& shot : shots_) audio::mixer::Stop(shot.channel);
  main_.reset();
  shots_.clear();
}

bool AudioSource::isPlaying() const { return main_.has_value() || !shots_.empty(); }

float AudioSource::time() const { return main_ ? main_->position : 0.0f; }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Track() {
  auto& playing = Playing();
  if (std::find(playing.begin(), playing.end(), this) == playing.end()) playing.emplace_back(this);
}

bool AudioSource::Advance(float seconds) {
  if (main_) {
    main_->position += seconds;
    const float length = main_->clip->length();
    if (main_->position >= length) {
      if (loop_ && length > 0) {
        // Keeps the overshoot: 2.5 s into a 2 s clip becomes 0.5 s. A clip of length 0 ends
        // instead, as fmod by 0 gives no number.
        main_->position = std::fmod(main_->position, length);
      } else {
        audio::mixer::Stop(main_->channel);
        main_.reset();
      }
    }
  }
  std::erase_if(shots_, [seconds](Voice& shot) {
    shot.position += seconds;
    if (shot.position < shot.clip->length()) return false;
    audio::mixer::Stop(shot.channel);
    return true;
  });
  return isPlaying();
}

void AudioSource::AdvanceAll(float seconds) {
  // Stop leaves the source on the list; it goes here, when Advance returns false. Advance must not
  // start a sound, since Track could then grow the list during this walk.
  std::erase_if(Playing(), [seconds](const Ref<AudioSource>& s) { return !s || !s->Advance(seconds); });
}

}  // namespace rb
