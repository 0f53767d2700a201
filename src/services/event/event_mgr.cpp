#include "services/event/event_mgr.h"

#include <algorithm>

#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(EventMgr);

void EventMgr::AddListener(const std::string& event_name, event_handler h) {
  dic[event_name].push_back(std::move(h));
}

void EventMgr::RemoveListener(const std::string& event_name, const event_handler& h) {
  auto it = dic.find(event_name);
  if (it == dic.end()) return;
  auto& list = it->second;
  auto last = std::find(list.rbegin(), list.rend(), h);
  if (last == list.rend()) return;
  list.erase(std::next(last).base());
  if (list.empty()) dic.erase(it);
}

void EventMgr::Emit(const std::string& event_name, const std::any& udata) {
  auto it = dic.find(event_name);
  if (it == dic.end()) return;
  // A snapshot: handlers added or removed while it runs count from the next emit.
  const std::vector<event_handler> handlers = it->second;
  for (const auto& h : handlers) h(event_name, udata);
}

size_t EventMgr::HandlerCount(const std::string& event_name) const {
  auto it = dic.find(event_name);
  return it == dic.end() ? 0 : it->second.size();
}
