// A scratch card: the player rubs away the raw image's picture with the pointer; once
// `rate` percent of its texels are clear the card hides itself. The picture is copied
// into a texture of its own when the card is created, and what a frame rubs away shows
// with a single upload at the end of that frame.
//
//   {"type": "ScratchTest", "uiTex": "Canvas/Card", "brushSize": 50, "rate": 90}
#pragma once

#include <functional>
#include <memory>

#include "platform/content/pixel_texture.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/raw_image.h"

class ScratchTest final : public rb::Behaviour,
                          public rb::IPointerDownHandler,
                          public rb::IDragHandler,
                          public rb::IPointerUpHandler {
  RB_COMPONENT(ScratchTest)

 public:
  // Seconds between checks of the erased share, after the first erase.
  static constexpr float kCheckInterval = 0.2f;

  bool isStartEraser = false, isEndEraser = false;
  // Called on the first erase and when the card ends; may be empty.
  std::function<void()> eraserStartEvent, eraserEndEvent;
  // The raw image showing the card; its own object's when not set.
  rb::Ref<rb::RawImage> uiTex;
  std::shared_ptr<const rb::PixelTexture> tex;  // the card's source picture
  std::shared_ptr<rb::PixelTexture> MyTex;      // the working copy the player rubs
  int mWidth = 0, mHeight = 0;
  int brushSize = 50;   // radius in texels
  int rate = 90;        // percent that ends the card
  long long maxColorA = 0, colorA = 0;  // texels in all, texels erased
  bool startDraw = false, twoPoints = false;
  rb::Vec2 lastPos{0}, penultPos{0};  // screen points
  float radius = 12;    // pixels of drag per smoothing segment
  float distance = 1;   // pixels a drag must move to be drawn
  double fate = 0;      // erased percent

  void Fields(rb::FieldVisitor& v) override;

  // Erases at a screen point (pixels, origin bottom-left).
  void CheckPoint(rb::Vec2 screenPoint);
  void OnPointerDown(rb::PointerEventData& data) override;
  void OnDrag(rb::PointerEventData& data) override;
  void OnPointerUp(rb::PointerEventData& data) override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // The erased share now; ends the card at `rate`.
  void CheckFate();

  bool dirty_ = false;     // texels changed since the last upload
  float nextCheck_ = 0;    // scaled time of the next share check
};
