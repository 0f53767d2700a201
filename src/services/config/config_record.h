// Root of every config record: a row of one table file. Each mode's config base derives
// from it, and each record type from its mode's base.
#pragma once

#include <string>

#include "platform/core/type_name.h"

class ConfigRecord {
 public:
  virtual ~ConfigRecord() = default;
  // File name of the record's table, without folder and extension ("balls").
  virtual std::string getFilePath() const = 0;
};

// A record whose table file is named after its class: balls -> "balls",
// skys_Water -> "skys_Water", the name callers get when they pass none.
template <class Self, class Base>
struct NamedConfigRecord : Base {
  std::string getFilePath() const override { return rb::ShortTypeName<Self>(); }
};
