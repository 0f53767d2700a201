// The event bus: screens and gameplay objects talk through it by event name. One bus
// serves all modes; each mode's launch creates it fresh with the scene.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "services/event/event_handler.h"

class EventMgr : public SingletonMono<EventMgr> {
  RB_COMPONENT(EventMgr)

 public:
  void init() {}
  // Appends the handler; adding it twice makes it run twice.
  void AddListener(const std::string& event_name, event_handler h);
  // Removes the last occurrence of the handler; the name goes when its list empties.
  void RemoveListener(const std::string& event_name, const event_handler& h);
  // Calls the handlers present when the emit starts, in the order they were added.
  // An exception of a handler propagates and the later handlers are not called.
  void Emit(const std::string& event_name, const std::any& udata = {});
  void Clear_Event_handler() { dic.clear(); }

  // A subscriber's table of event name -> method: adds every handler (on) or removes
  // them again (off), so subscribing and unsubscribing read from the same list.
  template <class T>
  using MethodTable = std::span<const std::pair<const char*, void (T::*)(const std::string&, const std::any&)>>;
  template <class T>
  void SetListeners(bool on, T* target, MethodTable<T> table) {
    for (const auto& [name, method] : table) {
      if (on) {
        AddListener(name, event_handler(target, method));
      } else {
        RemoveListener(name, event_handler(target, method));
      }
    }
  }

  bool HasEvent(const std::string& event_name) const { return dic.count(event_name) > 0; }
  size_t HandlerCount(const std::string& event_name) const;

 private:
  // Copy on write: an emit holds the list it started with while handlers change it.
  using HandlerList = std::vector<event_handler>;
  std::map<std::string, std::shared_ptr<const HandlerList>> dic;
};
