#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/scene/world.h"

namespace rb::audio {
namespace {

// A named type, so that Install() can recognise its own slot.
struct AudioStage {
  void operator()() const { AudioSource::AdvanceAll(Time::unscaledDeltaTime()); }
};

}  // namespace

void Install() {
  auto& slots = World::Get().stages.beforeUpdate;
  for (auto& slot : slots) {
    if (slot.target<AudioStage>()) return;
  }
  slots.push_back(AudioStage{});
}

}  // namespace rb::audio
