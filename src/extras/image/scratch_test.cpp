/*
 * Turns pointer events into erased texels and decides when enough are gone. Presses and drags lead
 * to CheckPoint, which maps a screen point to texels, clears a disc in the working copy and adds
 * to colorA; LateUpdate uploads the result. CheckFate turns colorA into a percentage on the first
 * touch and then at intervals from Update. Once isEndEraser is set, the pointer handlers,
 * CheckPoint and Update return at once.
 */
#include "extras/image/scratch_test.h"

#include <algorithm>

#include "extras/image/scratch_brush.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/picture_file.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/ui/placement.h"

RB_REGISTER_COMPONENT(ScratchTest);

void ScratchTest::Fields(rb::FieldVisitor& v) {
  v.Field("uiTex", uiTex);
  v.Field("brushSize", brushSize);
  v.Field("rate", rate);
  v.Field("radius", radius);
  v.Field("distance", distance);
}

void ScratchTest::Awake() {
  if (!uiTex) uiTex = rb::Ref<rb::RawImage>(GetComponent<rb::RawImage>());
  if (!uiTex) {
    rb::log::Error("ScratchTest on '" + name() + "': no raw image to scratch");
    return;
  }
  tex = uiTex->pixelTexture ? uiTex->pixelTexture : rb::render::LoadPixelTexture(uiTex->texture);
  if (!tex) return;  // the loader said why
  MyTex = std::make_shared<rb::PixelTexture>(*tex);
  uiTex->pixelTexture = MyTex;
  mWidth = MyTex->width();
  mHeight = MyTex->height();
  // Widened before multiplying, so the product is not limited to int.
  maxColorA = static_cast<long long>(mWidth) * mHeight;
  colorA = 0;
  isStartEraser = isEndEraser = false;
}

void ScratchTest::CheckPoint(rb::Vec2 screenPoint) {
  if (!MyTex || !uiTex || isEndEraser) return;
  rb::GameObject* card = uiTex->gameObject();
  auto local = rb::ui::ScreenPointToLocalPoint(card, screenPoint);
  const rb::UIRect rect = rb::ui::PlacementOf(card).rect;
  if (!local || rect.width <= 0 || rect.height <= 0) return;
  // Texels from the picture's centre, however large the image is drawn.
  const rb::Vec2 a = (*local - rect.center()) * rb::Vec2(mWidth / rect.width, mHeight / rect.height);
  // A 400-texel-wide picture drawn 200 wide doubles offsets: 50 right of the centre becomes a =
  // 100.
  if (!scratch::OnCard(*MyTex, a.x, a.y)) return;
  const int erased = scratch::EraseDisc(*MyTex, a.x, a.y, brushSize);
  colorA += erased;
  dirty_ = dirty_ || erased > 0;
  if (!isStartEraser) {
    isStartEraser = true;
    CheckFate();
    if (eraserStartEvent) eraserStartEvent();
  }
}

void ScratchTest::OnPointerDown(rb::PointerEventData& data) {
  if (isEndEraser) return;
  startDraw = true;
  penultPos = data.position;
  CheckPoint(data.position);
}

void ScratchTest::OnDrag(rb::PointerEventData& data) {
  if (isEndEraser) return;
  const rb::Vec2 p = data.position;
  const float moved = glm::length(p - lastPos);
  // After a press lastPos may still hold the previous stroke's end, so the first drag sample only
  // records its position.
  if (!twoPoints || moved <= distance) {
    twoPoints = true;
    lastPos = p;
    return;
  }
  CheckPoint(p);
  // With radius 12, a move of 60 pixels gives 5 segments and one of 200 is held at 10.
  const int segments = std::clamp(static_cast<int>(moved / radius), 1, 10);
  const auto curve = scratch::Beizier(penultPos, lastPos, p, segments);
  for (rb::Vec2 point : curve) CheckPoint(point);
  lastPos = p;
  // Five segments give six points, so the next bend uses the one at t = 0.8; a single segment
  // gives two and leaves penultPos alone.
  if (curve.size() >= 3) penultPos = curve[curve.size() - 2];
}

void ScratchTest::OnPointerUp(rb::PointerEventData&) {
  if (isEndEraser) return;
  startDraw = false;
  twoPoints = false;
}

void ScratchTest::Update() {
  if (!isStartEraser || isEndEraser) return;
  if (rb::Time::time() >= nextCheck_) CheckFate();
}

void ScratchTest::LateUpdate() {
  // Every erase of the frame shows with one upload.
  if (!dirty_ || !MyTex) return;
  dirty_ = false;
  MyTex->Apply();
}

void ScratchTest::CheckFate() {
  nextCheck_ = rb::Time::time() + kCheckInterval;
  fate = scratch::ErasedPercent(colorA, maxColorA);
  // The share is already rounded: at rate 90, 899950 of 1000000 texels is 89.995, which rounds to
  // 90 and ends the card.
  if (fate < rate) return;
  isEndEraser = true;
  if (uiTex) uiTex->gameObject()->SetActive(false);
  if (eraserEndEvent) eraserEndEvent();
}
