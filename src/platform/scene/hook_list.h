// The components that run one per-frame hook, in wake-up order. A removal leaves a
// hole (nullptr) so that a walk in progress keeps its indices; Compact() closes the
// holes between frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rb {

class Component;

class HookList {
 public:
  // `order` grows with every call: the list stays sorted by it.
  void Add(Component* c, std::uint64_t order) {
    items_.push_back(c);
    orders_.push_back(order);
  }
  void Remove(std::uint64_t order);
  void Compact();
  void Clear();

  std::size_t size() const { return items_.size(); }
  Component* operator[](std::size_t i) const { return items_[i]; }

 private:
  std::vector<Component*> items_;
  std::vector<std::uint64_t> orders_;  // wake-up order of each entry, ascending
  bool holes_ = false;
};

}  // namespace rb
