// Fuzz target for the save record reader (a stored text is outside input: the disk,
// an older build, a hand-edited store). Every input either reads as a record of each
// mode or is refused with SaveRecordError; a record that reads writes back to a text
// that reads as the same record. The input as a string field must write as printable
// ASCII that any JSON reader accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "services/save/save_json_string.h"
#include "services/save/save_record.h"

namespace {

template <class Record>
void CheckRecord(std::string_view text) {
  Record record;
  try {
    record = Record::BeJson(text);
  } catch (const SaveRecordError&) {
    return;
  }
  if (Record::BeJson(Record::GetJson(record)) != record) std::abort();
}

void CheckString(std::string_view text) {
  std::string quoted;
  AppendJsonString(quoted, text);
  for (char c : quoted) {
    if (c < 0x20 || c > 0x7E) std::abort();
  }
  if (!nlohmann::json::parse(quoted).is_string()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckRecord<SaveData>(text);
  CheckRecord<SaveData_Water>(text);
  CheckRecord<SaveData_Tessel>(text);
  CheckString(text);
  return 0;
}
