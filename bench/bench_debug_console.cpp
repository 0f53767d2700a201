// CPU a frame of the debug console (window open) and the frame meter: their GUI pass,
// and their drawing over an offscreen frame, with the console unchanged or changing. The argument is the number of lines in the
// console's list; -1 is the same frame without console and meter.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

#include "platform/input/input.h"
#include "platform/render/gl_display.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "settings/debug/debug_mgr.h"
#include "settings/debug/show_fps.h"

namespace {

using namespace rb;

constexpr int kWidth = 540, kHeight = 960;

void Frame() {
  Input::Publish({});
  World::Get().RunFrame(1.0f / 60);
}

void BuildWorld(int lines) {
  World::Get().Reset();
  Input::SetScreenSize({kWidth, kHeight});
  DebugMgr::DebugInfo = lines >= 0;
  DebugMgr::errorInfoList.clear();
  if (lines >= 0) {
    auto* go = GameObject::Create("DebugConsole");
    go->AddComponent<DebugMgr>();
    go->AddComponent<show_fps>();
    for (int i = 0; i < lines; ++i) DebugMgr::Log("加载当前包: audioclip " + std::to_string(i) + " GameRootCtrl _playerBall != null");
  }
  for (int i = 0; i < 3; ++i) Frame();  // windows laid out, glyphs in the font
}

void BM_DebugConsolePass(benchmark::State& state) {
  BuildWorld(static_cast<int>(state.range(0)));
  for (auto _ : state) Frame();
  World::Get().Reset();
}
BENCHMARK(BM_DebugConsolePass)->Arg(-1)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

render::GlDisplay* Display() {
  static std::string error;
  static auto display = render::GlDisplay::Open(render::GlDisplay::Kind::Offscreen, kWidth, kHeight, error);
  return display.get();
}

// The renderer's CPU for the frame (llvmpipe's rasterising is kept out, as in bench_render;
// its vertex work on this thread is not, and grows with the text drawn). Each frame is laid
// out anew, untimed, as the game does; `newLine` logs a line before each, so the console's
// windows change every frame.
void MeasureDraw(benchmark::State& state, bool newLine) {
  if (!Display()) return state.SkipWithError("no offscreen GL context");
  BuildWorld(static_cast<int>(state.range(0)));
  Display()->Draw();
  glFinish();
  int logged = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (newLine) DebugMgr::Log("GameRootCtrl new line " + std::to_string(logged++));
    Frame();
    state.ResumeTiming();
    Display()->Draw();
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
  }
  World::Get().Reset();
}

void BM_DebugConsoleDraw(benchmark::State& state) { MeasureDraw(state, false); }
BENCHMARK(BM_DebugConsoleDraw)->Arg(-1)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_DebugConsoleDrawNewLineEachFrame(benchmark::State& state) { MeasureDraw(state, true); }
BENCHMARK(BM_DebugConsoleDrawNewLineEachFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
