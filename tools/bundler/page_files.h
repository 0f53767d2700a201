// The files of one page: everything below <root>/<page>/ for each source root (the
// committed text sources, then the generated ones), read into archive entries.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/bundle_writer.h"

namespace bundler {

// Entries named by their path below the page folder. Hidden files (".gitkeep") are
// skipped. `inputs` receives every file and folder looked at, for the depfile. Throws
// std::runtime_error when two roots hold the same path or a file cannot be read.
std::vector<rb::BundleEntry> CollectPageFiles(const std::string& page, const std::vector<std::filesystem::path>& roots,
                                              std::vector<std::string>& inputs);

}  // namespace bundler
