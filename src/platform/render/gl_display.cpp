/*
 * Opens an SDL window or an offscreen GL display, feeds its events to the input and runs the
 * renderer on it. Open builds the parts in a fixed order (subsystems, window, context, renderer),
 * and the destructor undoes them in reverse. A window's frame goes from RenderStage to Present,
 * which leaves a fence in drawn_; ShowDrawnFrame later swaps the frame in. Offscreen, RenderStage
 * only marks the picture stale, and ReadPixels draws it on demand.
 */
#include "platform/render/gl_display.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/sdl_library.h"
#include "platform/render/png_writer.h"
#include "platform/render/raster_threads.h"

namespace rb::render {
namespace {

// Not an owner. It is set once Open has fully succeeded; a later display replaces it, and the
// older one's destructor then leaves it alone.
GlDisplay* g_current = nullptr;

}  // namespace

std::unique_ptr<GlDisplay> GlDisplay::Open(Kind kind, int width, int height, std::string& error) {
  if (const sdl::Loaded& loaded = sdl::Load(); !loaded.library) {
    error = loaded.error;
    return nullptr;
  }
  const bool window = kind == Kind::Window;
  if (window) {
    sdl::Lib().ResetHint(SDL_HINT_VIDEODRIVER);  // the environment's choice again
  } else {
    // SDL picks its video driver when the subsystem starts, so the hint comes before
    // InitSubSystem. Override priority beats a driver named in the environment.
    sdl::Lib().SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  // From here each early return destroys d, and the destructor skips whatever is still null or
  // zero, so a half-built display needs no cleanup of its own.
  std::unique_ptr<GlDisplay> d(new GlDisplay(kind, width, height));
  const Uint32 systems = SDL_INIT_VIDEO | (window ? SDL_INIT_GAMECONTROLLER : 0);
  if (sdl::Lib().InitSubSystem(systems) != 0) {
    error = std::string("SDL video: ") + sdl::Lib().GetError();
    return nullptr;
  }
  d->systems_ = systems;
  d->input_ = std::make_unique<SdlInput>();
  // The attributes apply to windows and contexts created after them, so they have to precede
  // CreateWindow.
  sdl::Lib().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  sdl::Lib().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  sdl::Lib().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  sdl::Lib().GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The window's frames are drawn into its back buffer, the offscreen ones into a target.
  sdl::Lib().GL_SetAttribute(SDL_GL_DEPTH_SIZE, window ? 24 : 0);
  const Uint32 flags = SDL_WINDOW_OPENGL | (window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
  d->window_ = sdl::Lib().CreateWindow("Rolling Ball", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!d->window_) {
    error = std::string("window: ") + sdl::Lib().GetError();
    return nullptr;
  }
  d->context_ = sdl::Lib().GL_CreateContext(d->window_);
  if (!d->context_) {
    error = std::string("OpenGL 3.3 core context: ") + sdl::Lib().GetError();
    return nullptr;
  }
  // The version is ten times the major plus the minor number: 3.3 gives 33. The query needs a
  // current context, which GL_CreateContext has just provided.
  if (epoxy_gl_version() < 33) {
    error = "OpenGL 3.3 is not available (the context offers " + std::to_string(epoxy_gl_version()) + ")";
    return nullptr;
  }
  sdl::Lib().GL_SetSwapInterval(0);  // the app paces the frames
  try {
    d->renderer_ = std::make_unique<Renderer>();
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  const std::string gpu = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  log::Info(log::Cat("OpenGL ", reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ", gpu,
                     window ? "" : " (offscreen)"));
  // llvmpipe is Mesa's software rasteriser, which draws on CPU threads.
  if (gpu.find("llvmpipe") != std::string::npos) {
    if (std::string spread = SpreadRasterThreads(); !spread.empty()) log::Info(spread);
  }
  g_current = d.get();
  return d;
}

GlDisplay::~GlDisplay() {
  if (g_current == this) g_current = nullptr;
  if (context_) {
    // GL objects can be deleted only with their context current, so the fence and the renderer go
    // before the context does.
    sdl::Lib().GL_MakeCurrent(window_, context_);
    if (drawn_) glDeleteSync(drawn_);
    renderer_.reset();
    sdl::Lib().GL_DeleteContext(context_);
  }
  if (window_) sdl::Lib().DestroyWindow(window_);
  input_.reset();
  if (systems_) sdl::Lib().QuitSubSystem(systems_);
}

GlDisplay* GlDisplay::current() { return g_current; }

Vec2 GlDisplay::size() const {
  if (kind_ == Kind::Offscreen) return Vec2(width_, height_);
  int w = 0, h = 0;
  sdl::Lib().GL_GetDrawableSize(window_, &w, &h);
  return Vec2(w, h);
}

bool GlDisplay::Poll(InputFrame& frame) {
  bool open = true;
  int w = 0, h = 0;
  // Mouse events come in window coordinates, so the input gets the window's size, which can differ
  // from the pixel size that size() returns on high-DPI screens.
  sdl::Lib().GetWindowSize(window_, &w, &h);
  SDL_Event e;
  while (sdl::Lib().PollEvent(&e)) {
    if (e.type == SDL_QUIT) open = false;
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat && kind_ == Kind::Window) {
      ToggleFullscreen();
    }
    input_->Handle(e, Vec2(w, h));
  }
  input_->Fill(frame);
  return open;
}

bool GlDisplay::minimized() const {
  return kind_ == Kind::Window && (sdl::Lib().GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

void GlDisplay::WaitForEvents() {
  // The wait can last 250 ms, so a finished frame must not be held back by it. The null event
  // leaves what arrives in the queue for Poll.
  ShowDrawnFrame();
  sdl::Lib().WaitEventTimeout(nullptr, 250);
}

void GlDisplay::ToggleFullscreen() {
  const bool full = (sdl::Lib().GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  sdl::Lib().SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GlDisplay::RenderStage() {
  stale_ = true;
  if (kind_ == Kind::Window) Draw();
}

void GlDisplay::Draw() {
  sdl::Lib().GL_MakeCurrent(window_, context_);
  DrawInto(kind_ == Kind::Window ? renderer_->window() : renderer_->offscreen());
  stale_ = false;
}

void GlDisplay::DrawInto(FrameTarget& target) {
  Vec2 s = size();
  if (s.x <= 0 || s.y <= 0) return;  // a minimised window has no pixels
  // A failed frame is logged and goes no further, so the loop carries on with the next one.
  try {
    renderer_->RenderFrame(target, static_cast<int>(s.x), static_cast<int>(s.y));
  } catch (const std::exception& e) {
    log::Error(std::string("rendering: ") + e.what());
  }
}

void GlDisplay::Present() {
  if (kind_ != Kind::Window) return;
  // There is one drawn_ slot: overwriting a pending fence would leak it and lose that frame's
  // swap.
  ShowDrawnFrame();  // a frame not yet shown goes first
  drawn_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // ShowBy waits without asking for a flush, so an unflushed fence might never be signalled.
  glFlush();
  renderer_->window().BeforeNextBind([this] { ShowDrawnFrame(); });
}

void GlDisplay::ShowBy(std::chrono::steady_clock::time_point due) {
  if (!drawn_) return;
  // A due time already past gives 0, which just polls the fence. Without the max, a negative count
  // would become a huge unsigned timeout. On a timeout the frame stays pending for the next bind
  // or Present.
  const auto left = std::max(std::chrono::nanoseconds(0), due - std::chrono::steady_clock::now());
  const GLenum status = glClientWaitSync(drawn_, 0, static_cast<GLuint64>(left.count()));
  if (status == GL_ALREADY_SIGNALED || status == GL_CONDITION_SATISFIED) ShowDrawnFrame();
}

void GlDisplay::ShowDrawnFrame() {
  if (!drawn_) return;
  glDeleteSync(drawn_);
  drawn_ = nullptr;
  renderer_->window().BeforeNextBind(nullptr);
  sdl::Lib().GL_SwapWindow(window_);
}

std::vector<unsigned char> GlDisplay::ReadPixels() {
  sdl::Lib().GL_MakeCurrent(window_, context_);
  if (kind_ == Kind::Window) {
    DrawInto(renderer_->offscreen());  // the back buffer is the window system's after a swap
  } else if (stale_) {
    // Two pictures taken between render stages share one drawing.
    Draw();
  }
  return renderer_->offscreen().Read();
}

bool GlDisplay::Screenshot(const std::string& file) {
  auto pixels = ReadPixels();
  // The size comes from the target the pixels were read from, so it matches the rows being
  // written.
  return WritePng(file, renderer_->offscreen().width(), renderer_->offscreen().height(), pixels);
}

}  // namespace rb::render
