// Binding of CSV columns to record members by header name: each record type lists its
// members once, in declaration order, with the column name that fills each one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The member types a table column can fill.
template <class Record>
using ConfigMember = std::variant<int32_t Record::*, int64_t Record::*, std::string Record::*,
                                  std::vector<int32_t> Record::*, bool Record::*>;

template <class Record>
struct ConfigField {
  std::string_view name;
  ConfigMember<Record> member;
};
