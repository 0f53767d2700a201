// Listener lists of the widgets: a button's click, a slider's value change, an input
// field's end of editing.
#pragma once

#include <functional>
#include <vector>

namespace rb {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UIEvent() = default;
  // Listeners are code added at run time and usually capture their owner: a copied
  // widget (Instantiate) starts without them.
  UIEvent(const UIEvent&) {}
  UIEvent& operator=(const UIEvent&) { return *this; }

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  // Calls the listeners present when the call starts; a listener may add or remove
  // listeners without disturbing this call.
  void Invoke(Args... args) const {
    auto listeners = listeners_;
    for (auto& listener : listeners) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace rb
