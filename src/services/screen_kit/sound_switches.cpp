/*
 * Applies a settings switch to the running game and the save record, and reports the sound
 * channels' state in the log. The mode type supplies both managers, so one template serves the
 * three modes instantiated below.
 */
#include "services/screen_kit/sound_switches.h"

#include "base/debugger.h"
#include "platform/audio/audio_source.h"
#include "services/save/game_local_mgr.h"
#include "services/sound/sound_mgr.h"

namespace {

// A null channel reads as "muted", so the log line can be built without one.
const char* Heard(const rb::AudioSource* channel) { return channel && !channel->mute() ? "on" : "muted"; }

}  // namespace

template <class M>
void ApplySwitch(SoundSwitch which, bool on) {
  auto& saves = M::SaveManager::Instance();
  switch (which) {
    case SoundSwitch::Music:
      // The flag is passed on uninverted, in the same sense as it is saved.
      M::SoundManager::Instance()->set_music_mute(on);
      saves.setIsMusic(on);
      break;
    case SoundSwitch::Sound:
      M::SoundManager::Instance()->set_sound_mute(on);
      saves.setIsSound(on);
      break;
    case SoundSwitch::Haptic:
      saves.setIsShake(on);
      break;
  }
  // One save after the switch covers the three cases.
  saves.SaveToLocal();
}

template <class M>
void LogSoundChannels(const std::string& screen) {
  const auto* sound = M::SoundManager::Instance();
  Debugger::Log(screen + ": music " + Heard(sound->musicChannel()) + ", sound " + Heard(sound->soundChannel(0)));
}

#define RB_SOUND_SWITCHES(M)                          \
  template void ApplySwitch<M>(SoundSwitch, bool); \
  template void LogSoundChannels<M>(const std::string&);
RB_SOUND_SWITCHES(DidUdivMode)
RB_SOUND_SWITCHES(VozedOvudMode)
RB_SOUND_SWITCHES(TesselMode)
#undef RB_SOUND_SWITCHES
