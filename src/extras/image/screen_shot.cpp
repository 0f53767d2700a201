#include "extras/image/screen_shot.h"

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/screen_capture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "base/debugger.h"

RB_REGISTER_COMPONENT(ScreenShot);

void ScreenShot::Start() {
  const rb::Vec2 size = rb::Input::screenSize();
  w = static_cast<int>(size.x);
  h = static_cast<int>(size.y);
}

void ScreenShot::Update() {
  if (rb::Input::GetKeyDown("p")) StartCoroutine(Shot());
}

rb::Routine ScreenShot::Shot() {
  co_await rb::EndOfFrame();  // the frame is drawn by then
  // The window may have been resized since the start: the size is taken at each shot.
  auto shot = rb::render::CaptureScreen();
  if (!shot) {
    rb::log::Warning("ScreenShot: no screen to read (headless runs draw only when asked for pictures)");
    co_return;
  }
  texture = std::move(shot);
  w = texture->width();
  h = texture->height();
  if (img) img->pixelSprite = texture;
  Debugger::Log("write a pic");
}
