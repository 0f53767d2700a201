/*
 * Passes a component's questions about its identity to the owning object, and its enabling and
 * routines to the World. The identity accessors need an owner to be set first. Message handlers
 * are kept here, for GameObject::SendMessage to look up.
 */
#include "platform/scene/component.h"

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace rb {

// Message handlers are not copied either, so a copy must register its own.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view t) const { return owner_->CompareTag(t); }

void Component::setEnabled(bool on) { World::Get().SetEnabled(this, on); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  return World::Get().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { World::Get().StopRoutine(handle); }

void Component::StopAllCoroutines() { World::Get().StopRoutines(this); }

void Component::RegisterMessage(const std::string& method,
                                std::function<void(const std::string&)> handler) {
  // Registering the same name again replaces the earlier handler.
  messages_[method] = std::move(handler);
}

}  // namespace rb
