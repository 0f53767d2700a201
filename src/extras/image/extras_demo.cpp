/*
 * Hooks logging onto a scratch card's two callbacks at start; the end message reads the erased
 * share the card stored just before calling.
 */
#include "extras/image/extras_demo.h"

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "base/debugger.h"

RB_REGISTER_COMPONENT(ExtrasDemo);

void ExtrasDemo::Start() {
  if (!card) return;
  card->eraserStartEvent = [] { Debugger::Log("scratch card started"); };
  card->eraserEndEvent = [ref = card] {
    if (ref) Debugger::Log(rb::log::Cat("scratch card finished: ", ref->fate, "%"));
  };
}
