/*
 * Plays short generated tones through AudioSource and checks the playing flag, the play position
 * and the volumes of the mixer channels in use. SetUp opens the output under test, writes two WAV
 * files below a temporary content root and loads them as clips; TearDown undoes this. Game time
 * moves through Run, which steps the World frame by frame. Channel checks compare Heard with
 * Expected, both empty on silent output, so one test body serves both outputs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "ogg_tone.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer_library.h"
#include "platform/core/paths.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"

namespace rb {
namespace {

// A mono 16-bit WAV of a tone, `seconds` long.
void WriteWav(const std::filesystem::path& file, float seconds) {
  const int rate = 22050, samples = static_cast<int>(seconds * rate);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Copies the value's bytes as they lie in memory, which gives the little-endian fields WAV needs
  // on a little-endian host.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size leaves out its own 8-byte header: one second is 22050 samples, 44100 data bytes,
  // so the field holds 44136.
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  u32(16);
  // Format 1 is plain PCM; the 1 after it is the channel count.
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(samples * 2);
  // Going through int16_t keeps the two's complement bits of the negative half of the wave.
  for (int i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
}

// Each test runs on silent output (headless runs) and on a device, SDL's dummy one:
// the clocks must agree; only the device has mixer channels to hear.
class AudioTest : public ::testing::TestWithParam<audio::Output> {
 protected:
  void SetUp() override {
    World::Get().Reset();
    audio::Close();
    // SDL reads this variable when its audio starts, so it has to be set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio::Open(GetParam());
    audio::Install();
    ASSERT_TRUE(audio::isOpen());
    // Stops the test if Open gave another output than the one asked for, since silent() looks at
    // the parameter and Heard would then ask the wrong thing.
    ASSERT_EQ(audio::isSilent(), GetParam() == audio::Output::Silent);
    previousRoot_ = paths::ContentRoot();
    // The random number keeps the folders of test processes running at once apart.
    root_ = std::filesystem::temp_directory_path() / ("rb_audio_" + std::to_string(std::random_device{}()));
    WriteWav(root_ / "Resources" / "Sounds" / "Tone.wav", 1.0f);
    WriteWav(root_ / "Resources" / "Sounds" / "Click.wav", 0.25f);
    paths::SetContentRoot(root_.string());
    // Clips are named relative to Resources and without extension, so the content root must
    // already point at the folder that holds the WAV files.
    tone = AudioClip::Load("Sounds/Tone");
    click = AudioClip::Load("Sounds/Click");
    ASSERT_TRUE(tone && click);
    source = NewSource("Sound");
  }
  void TearDown() override {
    // The same order as in SetUp: the World is emptied before the output closes.
    World::Get().Reset();
    audio::Close();
    unsetenv("SDL_AUDIODRIVER");
    paths::SetContentRoot(previousRoot_);
    std::filesystem::remove_all(root_);
  }

  bool silent() const { return GetParam() == audio::Output::Silent; }
  // Volumes of the mixer channels that are playing, in ascending order.
  std::vector<int> Heard() const {
    std::vector<int> volumes;
    if (silent()) return volumes;
    const audio::mixer::Library* mix = audio::mixer::Lib();
    // A count of -1 changes nothing and returns how many channels there are; a volume of -1
    // likewise only reads.
    for (int ch = 0; ch < mix->AllocateChannels(-1); ++ch) {
      if (mix->Playing(ch)) volumes.push_back(mix->Volume(ch, -1));
    }
    // Sorted so that a test need not know which channel each sound was given.
    std::sort(volumes.begin(), volumes.end());
    return volumes;
  }
  // What Heard() gives for these device volumes: silent output has no channels.
  std::vector<int> Expected(std::vector<int> deviceVolumes) const { return silent() ? std::vector<int>{} : deviceVolumes; }
  std::vector<unsigned char> Bytes(const std::string& file) const {
    std::ifstream in(root_ / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static AudioSource* NewSource(const char* name) { return GameObject::Create(name)->AddComponent<AudioSource>(); }
  // Frames of 1/60 s until `seconds` have passed.
  static void Run(float seconds) {
    // Rounded, because a product that lands just under a whole number would lose a frame if cut
    // off: 0.9 s is 54 frames.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) World::Get().RunFrame(1.0f / 60);
  }

  std::shared_ptr<const AudioClip> tone, click;
  AudioSource* source = nullptr;

 private:
  std::string previousRoot_;
  std::filesystem::path root_;
};

TEST_P(AudioTest, ClipPlaysForItsLengthInUnscaledTime) {
  EXPECT_NEAR(tone->length(), 1.0f, 0.01f);
  EXPECT_EQ(tone->name(), "Tone");
  // Loading a name again gives the same clip object, not an equal copy: the pointers are compared.
  EXPECT_EQ(AudioClip::Load("Sounds/Tone"), tone);
  Time::setTimeScale(0);  // a paused game still hears its sounds out
  source->setClip(tone);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Run(0.9f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.9f, 0.02f);
  // 54 and 12 frames make 1.1 s, past the end of the one-second tone; the position then falls back
  // to 0.
  Run(0.2f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
}

TEST_P(AudioTest, LoopingClipWrapsAndPlaysUntilStopped) {
  source->setClip(tone);
  source->setLoop(true);
  source->Play();
  Run(2.5f);
  EXPECT_TRUE(source->isPlaying());
  // 150 frames are two full rounds of the tone and half of a third; the tolerance is a little
  // under two frames.
  EXPECT_NEAR(source->time(), 0.5f, 0.03f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(Heard().empty());
}

TEST_P(AudioTest, MutedSourceKeepsPlayingSilently) {
  AudioSource* muted = NewSource("Muted");
  for (AudioSource* s : {source, muted}) {
    s->setClip(tone);
    s->setLoop(true);
  }
  muted->setMute(true);
  source->Play();
  muted->Play();
  Run(0.5f);
  EXPECT_TRUE(muted->isPlaying());
  // Exact, since both sources started in the same frame and advanced by the same steps.
  EXPECT_EQ(muted->time(), source->time());
  // Muting does not free the channel: it goes on at volume 0 and so still shows up here.
  EXPECT_EQ(Heard(), Expected({0, MIX_MAX_VOLUME}));
  muted->setMute(false);
  muted->setVolume(0.5f);
  // No frame runs in between, so unmuting and a new volume must reach a channel that is already
  // playing at once.
  EXPECT_EQ(Heard(), Expected({MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME}));
}

TEST_P(AudioTest, OneShotsPlayOverTheClipAndEndByThemselves) {
  source->PlayOneShot(click);
  source->PlayOneShot(click, 0.5f);
  // No clip is set yet, so one-shots alone make a source count as playing.
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(Heard(), Expected({MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME}));
  // 18 frames, 0.3 s, outlast the 0.25 s click.
  Run(0.3f);
  EXPECT_FALSE(source->isPlaying());

  source->setClip(tone);
  source->Play();
  source->PlayOneShot(click);
  // Stop ends the one-shot together with the clip, so no channel is left.
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(Heard().empty());
}

TEST_P(AudioTest, DeactivatingOrDestroyingStopsTheSource) {
  source->setClip(tone);
  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // a disabled source does not play
  EXPECT_FALSE(source->isPlaying());

  AudioSource* other = NewSource("Other");
  other->setClip(tone);
  other->Play();
  // The pointer is dead after this call, so the check asks the mixer channels and not the source.
  DestroyImmediate(other->gameObject());
  EXPECT_TRUE(Heard().empty());
}

TEST_P(AudioTest, DataFileSourcePlaysItsClipOnAwake) {
  nlohmann::json doc = {{"name", "Music"},
                        {"components",
                         {{{"type", "AudioSource"}, {"clip", "Sounds/Tone"}, {"loop", true}, {"volume", 0.25},
                           {"playOnAwake", true}}}}};
  const GameObject* music = BuildTemplate(doc, "Music.prefab.json");
  ASSERT_TRUE(music);
  // No frame runs after Instantiate: the copy must already be playing when it is handed back.
  auto* playing = Instantiate(music)->GetComponent<AudioSource>();
  EXPECT_TRUE(playing->isPlaying());
  EXPECT_TRUE(playing->loop());
  EXPECT_EQ(playing->clip(), tone);
  // A volume of 0.25 on the mixer's scale of 128 is 32.
  EXPECT_EQ(Heard(), Expected({32}));
  ClearTemplates();
}

TEST_P(AudioTest, MissingOrBrokenClipPlaysNothing) {
  EXPECT_EQ(AudioClip::Load("Sounds/NoSuchClip"), nullptr);
  // No bytes at all, a RIFF tag followed by nonsense, and an Ogg page cut off inside its header.
  const std::vector<std::vector<unsigned char>> broken = {
      {}, {'R', 'I', 'F', 'F', 1, 2, 3, 4}, {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0}};
  for (const auto& bytes : broken) EXPECT_EQ(AudioClip::FromMemory(bytes, "Broken"), nullptr);
  // Load gave null here, so the source must accept a null clip and ignore Play.
  source->setClip(AudioClip::Load("Sounds/NoSuchClip"));
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

// A headless run's clock is a windowed run's clock, bit for bit, also for a clip the
// device resamples (the test tones are 22.05 kHz mono, the device 44.1 kHz stereo).
TEST_P(AudioTest, ClipLengthIsTheSameOnBothOutputs) {
  const std::vector<std::vector<unsigned char>> sounds = {Bytes("Resources/Sounds/Click.wav"),
                                                          test::OggTone(22050, 11025)};
  std::vector<float> here;
  // FromMemory decodes the bytes anew, so the second round cannot meet a clip made under the first
  // output.
  for (const auto& bytes : sounds) here.push_back(AudioClip::FromMemory(bytes, "Sound")->length());
  audio::Close();
  audio::Open(silent() ? audio::Output::Device : audio::Output::Silent);
  // silent() still tells the output the test began with, so the one now open must differ from it.
  ASSERT_NE(audio::isSilent(), silent());
  for (size_t i = 0; i < sounds.size(); ++i) EXPECT_EQ(AudioClip::FromMemory(sounds[i], "Sound")->length(), here[i]);
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioTest, ::testing::Values(audio::Output::Silent, audio::Output::Device),
                         [](const auto& info) { return info.param == audio::Output::Silent ? "Silent" : "Device"; });

}  // namespace
}  // namespace rb
