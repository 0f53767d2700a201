/*
 * Drives a scratch card in a running world, with touches given in screen pixels through CheckPoint
 * and time moved on by frames. Erasing changes the texels and their count at once, while the
 * upload and the check for the end wait for a frame. World, input and event system are shared by
 * all tests, so SetUp resets them before it builds the canvas and card.
 */
#include "extras/image/scratch_test.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace {

// A 64 x 64 card drawn 128 canvas units wide in the middle of a 1080 x 1920 screen:
// a screen pixel is a canvas unit, and half a texel.
class ScratchCard : public ::testing::Test {
 protected:
  static constexpr rb::Vec2 kCentre{540, 960};

  void SetUp() override {
    rb::World::Get().Reset();
    rb::Input::Reset();
    rb::EventSystem::Reset();
    rb::Input::SetScreenSize({1080, 1920});
    auto* canvas = rb::GameObject::Create("Canvas");
    canvas->AddComponent<rb::Canvas>();
    auto* go = rb::GameObject::Create("Card", &canvas->transform());
    go->AddComponent<rb::RectTransform>()->sizeDelta = {128, 128};
    auto picture = std::make_shared<rb::PixelTexture>(64, 64);
    for (auto& texel : picture->texels()) texel = {90, 90, 90, 255};
    go->AddComponent<rb::RawImage>()->pixelTexture = picture;
    card = go->AddComponent<ScratchTest>();
    card->brushSize = 8;  // a small brush on the small card
    // The callback holds the fixture's pointer and counts calls, so the tests can tell one end
    // event from several.
    card->eraserEndEvent = [this] { ++ends; };
  }
  void TearDown() override { rb::World::Get().Reset(); }

  static void Frame() { rb::World::Get().RunFrame(1.0f / 60); }

  ScratchTest* card = nullptr;
  int ends = 0;
};

TEST_F(ScratchCard, CopiesThePictureAndShowsTheCopy) {
  ASSERT_TRUE(card->MyTex);
  EXPECT_NE(card->MyTex.get(), card->tex.get());
  EXPECT_EQ(card->uiTex->pixelTexture.get(), card->MyTex.get());
  // The picture is fully opaque, so all 4096 texels count toward the erased share.
  EXPECT_EQ(card->maxColorA, 64 * 64);
  card->CheckPoint(kCentre);
  EXPECT_GT(card->colorA, 0);
  // Texel (32, 32) is the card's middle, where the touch landed.
  EXPECT_EQ(card->tex->GetPixel(32, 32).a, 255) << "the source picture is left alone";
  EXPECT_EQ(card->MyTex->GetPixel(32, 32).a, 0);
}

TEST_F(ScratchCard, ErasesOfAFrameShowWithOneUpload) {
  const auto before = card->MyTex->version();
  // Offsets of 40 screen pixels are 20 texels, so the three discs of radius 8 don't overlap and
  // each erases something new.
  for (float dx : {-40.0f, 0.0f, 40.0f}) card->CheckPoint(kCentre + rb::Vec2(dx, 0));
  EXPECT_EQ(card->MyTex->version(), before) << "nothing is applied while the frame erases";
  Frame();
  EXPECT_EQ(card->MyTex->version(), before + 1);
  Frame();
  EXPECT_EQ(card->MyTex->version(), before + 1) << "a frame without erasing uploads nothing";
  // A touch that clears no new texel must not cause an upload either.
  card->CheckPoint(kCentre);  // already clear there
  Frame();
  EXPECT_EQ(card->MyTex->version(), before + 1);
}

TEST_F(ScratchCard, PointsOffTheCardEraseNothing) {
  card->CheckPoint(kCentre + rb::Vec2(64, 0));  // on the right edge: not strictly inside
  card->CheckPoint({10, 10});
  EXPECT_EQ(card->colorA, 0);
  EXPECT_FALSE(card->isStartEraser);
}

TEST_F(ScratchCard, FirstCheckAtTheRateEndsTheCardAndLaterDragsChangeNothing) {
  // Rows of brush strokes, a check every 0.2 s of frames meanwhile.
  for (float y = -60; y <= 60 && !card->isEndEraser; y += 12) {
    // Strokes 12 pixels, or 6 texels, apart overlap under the brush of 8, so the sweep leaves no
    // wide gaps. The full grid is 11 x 11 strokes, one a frame, or about two seconds.
    for (float x = -60; x <= 60 && !card->isEndEraser; x += 12) {
      card->CheckPoint(kCentre + rb::Vec2(x, y));
      Frame();
    }
  }
  ASSERT_TRUE(card->isEndEraser);
  EXPECT_GE(card->fate, 90);
  // Staying below 100 shows that the card ended at the first check past the rate, without waiting
  // for the last texel.
  EXPECT_LT(card->fate, 100);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(card->uiTex->gameObject()->activeSelf()) << "the card hides";
  const long long erased = card->colorA;
  rb::PointerEventData press;
  press.position = kCentre;
  // Pressing, dragging and checking a point directly are all tried, since each could otherwise
  // erase more or raise the end event again.
  card->OnPointerDown(press);
  card->OnDrag(press);
  card->CheckPoint(kCentre + rb::Vec2(-60, -60));
  EXPECT_EQ(card->colorA, erased);
  EXPECT_EQ(ends, 1);
}

}  // namespace
