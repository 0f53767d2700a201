// The sound manager of a mode: one music channel and a ring of 8 effect channels, all
// audio sources on the manager's own object. An effect takes the next channel of the
// ring, whatever still plays there, and is known by that channel's number so that the
// caller can change its volume or stop it. Clips come from the mode's sound page; the
// save record's music and sound switches decide the muting at creation, so the record
// must be loaded first.
#pragma once

#include <array>
#include <string>

#include "base/singleton.h"
#include "platform/audio/audio_source.h"
#include "services/mode/mode_traits.h"

template <class M, class Self>
class SoundMgrOf : public SingletonMono<Self> {
 public:
  static constexpr int MAX_SOUNDS = 8;

  void play_music(const std::string& url, bool loop);
  // The channel used.
  int play_sound(const std::string& url, bool loop);
  int play_one_shot(const std::string& url, bool loop);
  // Channels outside 0..7 are ignored.
  void stop_sound(int soundid);
  void change_soundvolume(int soundid, float value);
  void stop_music();
  // Every effect channel; the music plays on.
  void stop_all_sounds();
  // `on` is the save record's switch: true = heard. Muted channels keep playing.
  void set_music_mute(bool on);
  void set_sound_mute(bool on);

  // The switches as last applied, true = on (despite the names).
  bool musicMuted() const { return music_muted; }
  bool soundMuted() const { return sound_muted; }

  rb::AudioSource* musicChannel() const { return music.get(); }
  rb::AudioSource* soundChannel(int soundid) const { return InRing(soundid) ? sounds[soundid].get() : nullptr; }

 protected:
  void Awake() override;

 private:
  static bool InRing(int soundid) { return soundid >= 0 && soundid < MAX_SOUNDS; }
  // Takes the next channel of the ring and puts the clip on it.
  rb::AudioSource& NextChannel(std::shared_ptr<const rb::AudioClip> clip, bool loop, int& soundid);

  rb::Ref<rb::AudioSource> music;
  std::array<rb::Ref<rb::AudioSource>, MAX_SOUNDS> sounds;
  bool music_muted = false;
  bool sound_muted = false;
  int now_soundid = 0;
};

class SoundMgr final : public SoundMgrOf<DidUdivMode, SoundMgr> {
  RB_COMPONENT(SoundMgr)
};
class SoundMgr_Water final : public SoundMgrOf<VozedOvudMode, SoundMgr_Water> {
  RB_COMPONENT(SoundMgr_Water)
};
class SoundMgr_Tessel final : public SoundMgrOf<TesselMode, SoundMgr_Tessel> {
  RB_COMPONENT(SoundMgr_Tessel)
};

extern template class SoundMgrOf<DidUdivMode, SoundMgr>;
extern template class SoundMgrOf<VozedOvudMode, SoundMgr_Water>;
extern template class SoundMgrOf<TesselMode, SoundMgr_Tessel>;
