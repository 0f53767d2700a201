/*
 * Checks the sound managers of the three modes against a small sound page written for each test.
 * Effects share a ring of eight channels, while music has a channel of its own. The fixture resets
 * the save record, writes the page, and creates the manager only after the music and sound
 * switches are set, because those decide which channels start muted. The tests then read the
 * channels directly to see what was started, stopped, muted or replaced.
 */
#include "services/sound/sound_mgr.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "services/resources/page_test_support.h"
#include "services/save/game_local_mgr.h"

namespace {

// Ties a manager to the save record it reads and the page its clips come from; each mode uses a
// page name of its own.
struct DidUdivSound {
  using Mgr = SoundMgr;
  using Save = GameLocalMgr;
  static constexpr const char* kPage = "audioclip";
};
struct VozedOvudSound {
  using Mgr = SoundMgr_Water;
  using Save = GameLocalMgr_Water;
  static constexpr const char* kPage = "music";
};
struct TesselSound {
  using Mgr = SoundMgr_Tessel;
  using Save = GameLocalMgr_Tessel;
  static constexpr const char* kPage = "audioclip_tessel";
};

// The save record is a shared instance that outlives a test, so it is reset on the way in and
// again on the way out. Otherwise one test's switches would carry over into the next.
template <class Mode>
class SoundMgrTest : public PageTest {
 protected:
  SoundMgrTest() {
    content_.WriteMainBundle({{Mode::kPage, {}}});
    content_.WritePage(Mode::kPage, {{"Rolling Floor.wav", rb::test::WavBytes(0.5f)},
                                     {"tick.wav", rb::test::WavBytes(0.5f)},
                                     {"music.wav", rb::test::WavBytes(2)}});
    Mode::Save::ResetForTests();
  }
  ~SoundMgrTest() override { Mode::Save::ResetForTests(); }

  // The manager, made after the save record's switches are set.
  typename Mode::Mgr& Make(bool isMusic, bool isSound) {
    // Both switches are written before Instance() is called, since a manager made with isSound
    // false must come up with its eight effect channels already muted.
    Mode::Save::Instance().setIsMusic(isMusic);
    Mode::Save::Instance().setIsSound(isSound);
    return *Mode::Mgr::Instance();
  }
  static std::string ClipOf(const rb::AudioSource* channel) {
    return channel->clip() ? channel->clip()->name() : "(none)";
  }
};

using Modes = ::testing::Types<DidUdivSound, VozedOvudSound, TesselSound>;
TYPED_TEST_SUITE(SoundMgrTest, Modes);

// Channels are handed out in turn, whether or not the earlier effect has ended: eight starts take
// 0 to 7, and the ninth wraps to 0 and replaces a clip that is still looping.
TYPED_TEST(SoundMgrTest, NineEffectsTakeChannelsZeroToSevenThenZeroAgain) {
  auto& mgr = this->Make(true, true);
  std::vector<int> ids;
  for (int i = 0; i < 8; ++i) ids.push_back(mgr.play_sound("Rolling Floor", true));
  ids.push_back(mgr.play_sound("tick", false));
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
  // The looping effect on channel 0 gave way.
  EXPECT_EQ(this->ClipOf(mgr.soundChannel(0)), std::string(TypeParam::kPage) + "/tick.wav");
  EXPECT_FALSE(mgr.soundChannel(0)->loop());
  EXPECT_EQ(this->ClipOf(mgr.soundChannel(1)), std::string(TypeParam::kPage) + "/Rolling Floor.wav");
}

TYPED_TEST(SoundMgrTest, ChannelsOutsideTheRingAreIgnored) {
  auto& mgr = this->Make(true, true);
  mgr.play_sound("Rolling Floor", true);
  mgr.play_sound("Rolling Floor", true);
  // The nearest values on either side of the valid range 0 to 7. Neither may throw or touch a
  // neighbouring channel.
  for (int outside : {-1, 8}) {
    mgr.stop_sound(outside);
    mgr.change_soundvolume(outside, 0.1f);
  }
  for (int id : {0, 1}) {
    EXPECT_TRUE(mgr.soundChannel(id)->isPlaying()) << id;
    EXPECT_FLOAT_EQ(mgr.soundChannel(id)->volume(), 1) << id;
  }
  mgr.change_soundvolume(0, 0.25f);
  mgr.stop_sound(1);
  EXPECT_FLOAT_EQ(mgr.soundChannel(0)->volume(), 0.25f);
  EXPECT_FALSE(mgr.soundChannel(1)->isPlaying());
  // Stopping also lets go of the clip, so a stopped channel has no clip at all.
  EXPECT_EQ(mgr.soundChannel(1)->clip(), nullptr);
}

// The argument of set_sound_mute is the state of the switch: true means sound on, which unmutes.
// Muting only silences, so an effect started while the switch is off keeps its channel and becomes
// audible once it is turned on.
TYPED_TEST(SoundMgrTest, SwitchedOffSoundStartsEffectsSilentlyAndSwitchingOnUnmutesThemAll) {
  auto& mgr = this->Make(true, false);
  EXPECT_FALSE(mgr.musicChannel()->mute());
  const int id = mgr.play_sound("Rolling Floor", true);
  EXPECT_TRUE(mgr.soundChannel(id)->isPlaying());
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(mgr.soundChannel(i)->mute()) << i;
  mgr.set_sound_mute(true);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(mgr.soundChannel(i)->mute()) << i;
  EXPECT_TRUE(mgr.soundChannel(id)->isPlaying());
  EXPECT_TRUE(mgr.soundMuted());  // the switch as applied: on
}

TYPED_TEST(SoundMgrTest, SwitchedOffMusicIsMutedUntilSwitchedOn) {
  auto& mgr = this->Make(false, true);
  mgr.play_music("music", true);
  EXPECT_TRUE(mgr.musicChannel()->mute());
  // Muted music still runs, so switching it on needs no new play_music call.
  EXPECT_TRUE(mgr.musicChannel()->isPlaying());
  EXPECT_TRUE(mgr.musicChannel()->loop());
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(mgr.soundChannel(i)->mute()) << i;
  mgr.set_music_mute(true);
  EXPECT_FALSE(mgr.musicChannel()->mute());
  mgr.set_music_mute(false);
  EXPECT_TRUE(mgr.musicChannel()->mute());
}

TYPED_TEST(SoundMgrTest, StoppingAllEffectsLeavesTheMusicPlaying) {
  auto& mgr = this->Make(true, true);
  mgr.play_music("music", true);
  mgr.play_sound("Rolling Floor", true);
  mgr.play_sound("tick", false);
  mgr.stop_all_sounds();
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(mgr.soundChannel(i)->isPlaying()) << i;
  EXPECT_TRUE(mgr.musicChannel()->isPlaying());
  mgr.stop_music();
  EXPECT_FALSE(mgr.musicChannel()->isPlaying());
  EXPECT_EQ(mgr.musicChannel()->clip(), nullptr);
}

// The channel is taken before it is known whether the clip exists: the absent clip uses up 0 and
// the next effect gets 1. A returned id is therefore no proof that something is playing.
TYPED_TEST(SoundMgrTest, AClipThePageLacksPlaysNothingButTakesItsChannel) {
  auto& mgr = this->Make(true, true);
  EXPECT_EQ(mgr.play_sound("absent", false), 0);
  EXPECT_FALSE(mgr.soundChannel(0)->isPlaying());
  EXPECT_EQ(mgr.play_sound("tick", false), 1);
}

// The page is dropped from the main bundle and its file deleted before the manager is made. A
// missing page throws, whereas a missing clip within a page is passed over quietly.
TYPED_TEST(SoundMgrTest, AMissingSoundPageRaisesAnError) {
  this->content_.WriteMainBundle({{"other", {}}});
  std::filesystem::remove(this->content_.PageFile(TypeParam::kPage));
  auto& mgr = this->Make(true, true);
  EXPECT_THROW(mgr.play_sound("tick", false), rb::ContentError);
  EXPECT_THROW(mgr.play_music("music", true), rb::ContentError);
}

class OneShotTest : public SoundMgrTest<VozedOvudSound> {};

TEST_F(OneShotTest, VozedOvudTakesOneShotsFromTheBuiltInResources) {
  // "tick" now exists both in the page and in the built-in resources, so the clip's name shows
  // which one was used. One-shots draw from the same ring: play_sound took 0, so this one gets 1.
  content_.Write("Resources/VozedOvud/tick.wav", rb::test::WavBytes(0.5f));
  auto& mgr = Make(true, true);
  mgr.play_sound("tick", false);
  EXPECT_EQ(mgr.play_one_shot("tick", false), 1);
  EXPECT_TRUE(mgr.soundChannel(1)->isPlaying());
  EXPECT_EQ(ClipOf(mgr.soundChannel(1)), "tick");  // a page's clip would be "music/tick.wav"
}

}  // namespace
