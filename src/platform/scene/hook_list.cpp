/*
 * Removes entries in two steps: Remove blanks a slot, and Compact later closes the gaps in both
 * parallel vectors.
 */
#include "platform/scene/hook_list.h"

#include <algorithm>

namespace rb {

void HookList::Remove(std::uint64_t order) {
  auto it = std::lower_bound(orders_.begin(), orders_.end(), order);
  if (it == orders_.end() || *it != order) return;
  // The entry's order stays in orders_, so later binary searches still work.
  items_[it - orders_.begin()] = nullptr;
  holes_ = true;
}

void HookList::Compact() {
  if (!holes_) return;
  holes_ = false;
  std::size_t out = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i]) continue;
    items_[out] = items_[i];
    orders_[out] = orders_[i];
    ++out;
  }
  items_.resize(out);
  orders_.resize(out);
}

void HookList::Clear() {
  items_.clear();
  orders_.clear();
  holes_ = false;
}

}  // namespace rb
