// Plays clips from a scene object: one main clip (play, stop, loop, volume, mute) and
// any number of one-shots over it. A muted source keeps playing, silently: unmuting
// brings the sound back where it has got to. Playing state and position follow the
// frame's unscaled time (see audio.h); disabling or destroying the source stops it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace rb {

class AudioSource final : public Component {
  RB_COMPONENT(AudioSource)

 public:
  AudioSource() = default;
  // A copy takes the settings and the clip, not what is playing.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const;
  // Replaces the clip; a clip that is playing stops.
  void setClip(std::shared_ptr<const AudioClip> clip);
  bool loop() const { return loop_; }
  void setLoop(bool on);
  float volume() const { return volume_; }
  // Clamped to 0..1; applies to what is playing at once.
  void setVolume(float volume);
  bool mute() const { return mute_; }
  void setMute(bool on);
  bool playOnAwake = false;

  // Plays the clip from its start (a clip already playing starts again).
  void Play();
  // Stops the clip and the one-shots.
  void Stop();
  // Plays `clip` once over whatever plays, at volume x `volumeScale`.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
  // The clip or a one-shot is playing.
  bool isPlaying() const;
  // Seconds into the clip (0 when it is not playing).
  float time() const;

  void Fields(FieldVisitor& v) override;

  // The frame stage: advances every playing source by the unscaled frame time.
  static void AdvanceAll(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    int channel = -1;
    float position = 0;
    float volumeScale = 1;
  };
  std::optional<Voice> Start(std::shared_ptr<const AudioClip> clip, bool loop, float volumeScale);
  // Moves every voice on; false once nothing plays.
  bool Advance(float seconds);
  float Loudness(const Voice& voice) const { return mute_ ? 0 : volume_ * voice.volumeScale; }
  void ApplyVolume();
  // Puts the source on the list the frame stage advances.
  void Track();

  // The data file's clip, loaded on first use; a clip set by code clears both.
  std::string clipPath_;
  mutable std::string loadedPath_;
  mutable std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  std::optional<Voice> main_;
  std::vector<Voice> shots_;
};

}  // namespace rb
