/*
 * Keeps one handler list per event name and never changes a stored list. Adding and removing build
 * a new list and swap the pointer, so an emit in progress can go on walking the old one, even when
 * its handlers subscribe or unsubscribe.
 */
#include "services/event/event_mgr.h"

#include <algorithm>

#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(EventMgr);

void EventMgr::AddListener(const std::string& event_name, event_handler h) {
  auto& slot = dic[event_name];
  auto list = slot ? std::make_shared<HandlerList>(*slot) : std::make_shared<HandlerList>();
  list->push_back(std::move(h));
  slot = std::move(list);
}

void EventMgr::RemoveListener(const std::string& event_name, const event_handler& h) {
  auto it = dic.find(event_name);
  if (it == dic.end()) return;
  const HandlerList& current = *it->second;
  auto last = std::find(current.rbegin(), current.rend(), h);
  if (last == current.rend()) return;
  auto list = std::make_shared<HandlerList>(current);
  // Turns the reverse position into a forward index: for A, B, A and handler A the distance is 3,
  // so index 2 goes.
  list->erase(list->begin() + (std::distance(last, current.rend()) - 1));
  if (list->empty()) {
    dic.erase(it);
  } else {
    it->second = std::move(list);
  }
}

void EventMgr::Emit(const std::string& event_name, const std::any& udata) {
  auto it = dic.find(event_name);
  if (it == dic.end()) return;
  // The list as it was when the emit started; changes count from the next emit.
  std::shared_ptr<const HandlerList> handlers = it->second;
  // A handler removed during this loop still gets its call, so its target must live until the emit
  // ends.
  for (const auto& h : *handlers) h(event_name, udata);
}

size_t EventMgr::HandlerCount(const std::string& event_name) const {
  auto it = dic.find(event_name);
  return it == dic.end() ? 0 : it->second->size();
}
