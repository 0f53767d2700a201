#include "services/config/config_table_source.h"

#include <string_view>

#include "platform/app/app.h"
#include "platform/content/resources.h"
#include "platform/core/log.h"

namespace {

// Spreadsheet exports often start with a UTF-8 byte order mark; it is not part of the
// first header name.
std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  return text;
}

// The game cannot run on a broken table: the start-up ends with status 1.
[[noreturn]] void Report(const std::string& fileName, const ConfigError& error) {
  if (error.line() > 0) {
    rb::App::QuitWithError(rb::log::Cat(fileName, " line ", error.line(), ": ", error.what()));
  } else {
    rb::App::QuitWithError(rb::log::Cat(fileName, ": ", error.what()));
  }
  throw error;
}

}  // namespace

ConfigTableSource::ConfigTableSource(const std::string& path) : fileName_(path + ".csv") {
  const auto text = rb::resources::LoadText(path);
  if (!text) Report(fileName_, ConfigError("table not found"));
  try {
    csv_.emplace(WithoutByteOrderMark(*text));
  } catch (const ConfigError& error) {
    // The reader knows the line but not the file, so its error is logged here with the name.
    Report(fileName_, error);
  }
}

void ConfigTableSource::Fail(int row, const std::string& message) const {
  // The row must exist. Rows and text lines drift apart once a quoted cell spans lines, so the row
  // is translated first.
  Report(fileName_, ConfigError(message, csv_->LineOfRow(row)));
}
