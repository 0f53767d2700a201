// The records of one table file by their "id" / "key" text, in file order.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "services/config/config_record.h"

class KeyedRecords {
 public:
  explicit KeyedRecords(const std::type_info& recordType) : recordType_(&recordType) {}

  // False when the key is taken already.
  bool Add(const std::string& key, std::shared_ptr<const ConfigRecord> record) {
    if (!index_.emplace(key, ordered_.size()).second) return false;
    ordered_.push_back(std::move(record));
    return true;
  }

  // The record under the key, or null.
  std::shared_ptr<const ConfigRecord> Find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : ordered_[it->second];
  }

  const std::vector<std::shared_ptr<const ConfigRecord>>& InOrder() const { return ordered_; }
  size_t size() const { return ordered_.size(); }
  const std::type_info& recordType() const { return *recordType_; }

 private:
  const std::type_info* recordType_;
  std::vector<std::shared_ptr<const ConfigRecord>> ordered_;
  std::unordered_map<std::string, size_t> index_;
};
