/*
 * Plays a mode's music and effects through audio sources that Awake adds to the manager's object.
 * A clip is looked up by name, put on the music channel or the next effect channel, and started;
 * the effect's channel number goes back to the caller as the handle for stopping it or setting its
 * volume. The play, stop and mute calls use those sources without a null check, so Awake must have
 * run first.
 */
#include "services/sound/sound_mgr.h"

#include "platform/scene/registry.h"
#include "services/resources/ab_page_mgr.h"
#include "services/resources/res_mgr.h"
#include "services/save/game_local_mgr.h"

RB_REGISTER_COMPONENT(SoundMgr);
RB_REGISTER_COMPONENT(SoundMgr_Water);
RB_REGISTER_COMPONENT(SoundMgr_Tessel);

namespace {

template <class M>
std::shared_ptr<const rb::AudioClip> PageClip(const std::string& url) {
  return M::PageManager::Instance()->template LoadABPageRes<rb::AudioClip>(std::string(M::kSoundPage), url);
}

void Clear(rb::AudioSource& channel) {
  channel.Stop();
  channel.setClip(nullptr);
}

}  // namespace

template <class M, class Self>
void SoundMgrOf<M, Self>::Awake() {
  SingletonMono<Self>::Awake();
  const auto& save = M::SaveManager::Instance();
  // The save switches and these two members are true for on, so the sources get the negation:
  // isSound() true gives setMute(false).
  music_muted = save.isMusic();
  sound_muted = save.isSound();
  rb::GameObject* go = this->gameObject();
  music = go->template AddComponent<rb::AudioSource>();
  music->setMute(!save.isMusic());
  for (auto& channel : sounds) {
    channel = go->template AddComponent<rb::AudioSource>();
    channel->setMute(!save.isSound());
  }
}

template <class M, class Self>
void SoundMgrOf<M, Self>::play_music(const std::string& url, bool loop) {
  music->setClip(PageClip<M>(url));
  music->setLoop(loop);
  music->Play();
}

template <class M, class Self>
rb::AudioSource& SoundMgrOf<M, Self>::NextChannel(std::shared_ptr<const rb::AudioClip> clip, bool loop, int& soundid) {
  // The number is taken before the ring moves on: with now_soundid 7 the caller gets 7 and the
  // next effect takes 0. Once eight more effects have started, an old number names a channel that
  // holds a newer one.
  soundid = now_soundid;
  rb::AudioSource& channel = *sounds[soundid];
  channel.setClip(std::move(clip));
  channel.setLoop(loop);
  now_soundid = (now_soundid + 1) % MAX_SOUNDS;
  return channel;
}

template <class M, class Self>
int SoundMgrOf<M, Self>::play_sound(const std::string& url, bool loop) {
  int soundid = 0;
  NextChannel(PageClip<M>(url), loop, soundid).Play();
  return soundid;
}

template <class M, class Self>
int SoundMgrOf<M, Self>::play_one_shot(const std::string& url, bool loop) {
  std::shared_ptr<const rb::AudioClip> clip;
  if constexpr (M::kOneShotFromResources) {
    clip = M::ResourceManager::Instance()->template GetAssetCache<rb::AudioClip>(url);
  } else {
    clip = PageClip<M>(url);
  }
  int soundid = 0;
  rb::AudioSource& channel = NextChannel(clip, loop, soundid);
  // A null clip still uses up a channel and returns its number; only the playing is skipped.
  if (clip) channel.PlayOneShot(clip);
  return soundid;
}

template <class M, class Self>
void SoundMgrOf<M, Self>::stop_sound(int soundid) {
  if (InRing(soundid)) Clear(*sounds[soundid]);
}

template <class M, class Self>
void SoundMgrOf<M, Self>::change_soundvolume(int soundid, float value) {
  if (InRing(soundid)) sounds[soundid]->setVolume(value);
}

template <class M, class Self>
void SoundMgrOf<M, Self>::stop_music() {
  Clear(*music);
}

template <class M, class Self>
void SoundMgrOf<M, Self>::stop_all_sounds() {
  for (auto& channel : sounds) Clear(*channel);
}

template <class M, class Self>
void SoundMgrOf<M, Self>::set_music_mute(bool on) {
  music_muted = on;
  music->setMute(!on);
}

template <class M, class Self>
void SoundMgrOf<M, Self>::set_sound_mute(bool on) {
  sound_muted = on;
  for (auto& channel : sounds) channel->setMute(!on);
}

// The template bodies are in this .cpp, so each mode is instantiated here to match the header's
// extern template lines.
template class SoundMgrOf<DidUdivMode, SoundMgr>;
template class SoundMgrOf<VozedOvudMode, SoundMgr_Water>;
template class SoundMgrOf<TesselMode, SoundMgr_Tessel>;
