// Binds the cells of a table file to records of type T by header name: row 1 names the
// members, row 2 describes them for the designers and is skipped, every later row is
// one record. T lists its columns in a static Fields().
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "services/config/cell_conversion.h"
#include "services/config/config_table_source.h"
#include "services/config/keyed_records.h"

namespace config_detail {

inline std::optional<std::string> Parse(const std::string& cell, std::string*) { return cell; }
inline std::optional<int32_t> Parse(const std::string& cell, int32_t*) { return ParseInt32Cell(cell); }
inline std::optional<int64_t> Parse(const std::string& cell, int64_t*) { return ParseInt64Cell(cell); }
inline std::optional<bool> Parse(const std::string& cell, bool*) { return ParseBoolCell(cell); }
inline std::optional<std::vector<int32_t>> Parse(const std::string& cell, std::vector<int32_t>*) {
  return ParseInt32ListCell(cell);
}

// What a cell that does not parse into the member type fails to be.
template <class Value>
constexpr const char* kExpected = std::is_same_v<Value, bool>                   ? "True or False"
                                  : std::is_same_v<Value, std::vector<int32_t>> ? "a list of integers"
                                                                                : "an integer";

}  // namespace config_detail

template <class T>
KeyedRecords LoadConfigTable(const std::string& path) {
  ConfigTableSource source(path);
  const CsvReaderByString& csv = source.csv();
  static constexpr auto kFields = T::Fields();
  using Field = typename decltype(kFields)::value_type;

  std::vector<const Field*> columns;
  for (int c = 1; c <= csv.ColCount(); ++c) {
    const std::string& header = csv(1, c);
    const Field* field = nullptr;
    for (const auto& candidate : kFields) {
      if (candidate.name == header) field = &candidate;
    }
    if (!field) source.Fail(1, "header \"" + header + "\" names no field of " + rb::ShortTypeName<T>());
    columns.push_back(field);
  }

  KeyedRecords records{typeid(T)};
  for (int r = 3; r <= csv.RowCount(); ++r) {
    auto record = std::make_shared<T>();
    for (int c = 1; c <= csv.ColCount(); ++c) {
      const Field& field = *columns[static_cast<size_t>(c) - 1];
      std::visit(
          [&](auto member) {
            auto& value = (*record).*member;
            using Value = std::remove_reference_t<decltype(value)>;
            const std::string& cell = csv(r, c);
            auto parsed = config_detail::Parse(cell, &value);
            if (!parsed) {
              source.Fail(r, "column \"" + std::string(field.name) + "\": \"" + cell + "\" is not " +
                                 config_detail::kExpected<Value>);
            }
            value = std::move(*parsed);
            if (field.name == "key" || field.name == "id") {
              const std::string key = KeyText(value);
              if (!records.Add(key, record)) {
                source.Fail(r, "duplicate " + std::string(field.name) + " \"" + key + "\"");
              }
            }
          },
          field.member);
    }
  }
  return records;
}
