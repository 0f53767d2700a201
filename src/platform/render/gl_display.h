// The displays the renderer draws on: the desktop window (portrait, resizable, F11
// toggles fullscreen) and the offscreen target of headless runs (SDL's offscreen video
// driver: EGL on Mesa), both with an OpenGL 3.3 core context and the same renderer.
//
// The window draws every frame in the frame's render stage, straight into its back
// buffer. The offscreen display draws only when a picture is asked for (a screenshot):
// nothing else looks at it, and the world has not changed since the frame's render
// stage. Pictures asked of the window are drawn again into an offscreen target, so
// they never depend on what the window system keeps after a swap.
//
// A window frame is swapped in when it is drawn. On software GL the drawing runs on the
// rasteriser's threads after the frame is handed over; when the next frame is already
// due, the loop goes on with it (input, update, the shadow pass) and the swap waits for
// its first drawing into the window, instead of idling the main thread meanwhile.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/app/display.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_input.h"

namespace rb::render {

class GlDisplay final : public Display {
 public:
  enum class Kind { Window, Offscreen };
  // Nullptr with the reason in `error` when no window or GL context can be made.
  static std::unique_ptr<GlDisplay> Open(Kind kind, int width, int height, std::string& error);
  ~GlDisplay() override;

  Vec2 size() const override;
  bool Poll(InputFrame& frame) override;
  bool minimized() const override;
  void WaitForEvents() override;
  // The window's frame is handed to the rasteriser (flushed, with a fence) and swapped
  // once drawn: by ShowBy, or when the next frame first binds the window.
  void Present() override;
  void ShowBy(std::chrono::steady_clock::time_point due) override;
  bool Screenshot(const std::string& file) override;

  // The frame's render stage.
  void RenderStage();
  // Draws the current world now.
  void Draw();
  // The current world's picture, RGBA rows bottom first.
  std::vector<unsigned char> ReadPixels();

  // The open display, for the render stage; nullptr when there is none.
  static GlDisplay* current();

 private:
  GlDisplay(Kind kind, int width, int height) : kind_(kind), width_(width), height_(height) {}
  void ToggleFullscreen();
  void DrawInto(FrameTarget& target);
  // Swaps the handed-over frame in, if there is one.
  void ShowDrawnFrame();

  Kind kind_;
  int width_, height_;  // offscreen: the target's fixed size
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  Uint32 systems_ = 0;  // SDL subsystems this display started
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<SdlInput> input_;  // goes before SDL's subsystems do
  bool stale_ = true;  // the world changed since the last Draw
  GLsync drawn_ = nullptr;  // signalled when the handed-over frame is drawn; null: none
};

}  // namespace rb::render
