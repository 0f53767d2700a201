// Small fixtures for the config table tests: a throw-away content root holding table
// files, and the error lines logged while a test runs.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/paths.h"

// Points the content root at a fresh temporary folder for the test's lifetime.
class TempContent {
 public:
  TempContent()
      : previous_(rb::paths::ContentRoot()),
        root_(std::filesystem::temp_directory_path() / ("rb_config_" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(root_);
    rb::paths::SetContentRoot(root_.string());
  }
  ~TempContent() {
    rb::paths::SetContentRoot(previous_);
    std::filesystem::remove_all(root_);
  }

  // Writes Resources/<path>.csv.
  void Write(const std::string& path, const std::string& text) const {
    const auto file = root_ / "Resources" / (path + ".csv");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  std::string previous_;
  std::filesystem::path root_;
};

// Collects the error lines logged while it exists.
class ErrorLog {
 public:
  ErrorLog()
      : id_(rb::log::AddListener([this](rb::LogLevel level, std::string_view text) {
          if (level == rb::LogLevel::Error) lines.emplace_back(text);
        })) {}
  ~ErrorLog() { rb::log::RemoveListener(id_); }

  std::vector<std::string> lines;

 private:
  int id_;
};

// The content folder of the repository.
inline std::string RepositoryContent() {
  return (std::filesystem::path(RB_TEST_DATA_DIR).parent_path().parent_path() / "content").string();
}
