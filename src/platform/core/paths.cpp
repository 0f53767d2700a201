/*
 * Finds the content and data folders when first asked and keeps each in a static string, where
 * empty means not chosen yet. The setters write the same strings, so a set folder replaces a found
 * one, and setting an empty one makes the next getter search again.
 */
#include "platform/core/paths.h"

#include <cstdlib>
#include <filesystem>

namespace rb::paths {
namespace {
std::string& ContentSlot() {
  static std::string dir;
  return dir;
}
std::string& DataSlot() {
  static std::string dir;
  return dir;
}
}  // namespace

std::string ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

const std::string& ContentRoot() {
  auto& dir = ContentSlot();
  if (dir.empty()) {
    if (const char* env = std::getenv("ROLLINGBALL_CONTENT"); env && *env) {
      dir = env;
    } else {
      // Beside the executable in the build tree; where `cmake --install` puts it otherwise.
      const std::filesystem::path exe = ExecutableDir();
      // `exe` is already the folder: from /opt/game/bin this gives
      // /opt/game/share/rollingball/content.
      const std::filesystem::path installed = exe.parent_path() / "share/rollingball/content";
      std::error_code ec;
      // The installed folder is taken only if it exists and none lies beside the executable; with
      // neither, the path beside it is returned unchecked. Passing `ec` makes a failed test count
      // as false instead of throwing.
      dir = !std::filesystem::is_directory(exe / "content", ec) && std::filesystem::is_directory(installed, ec)
                ? installed.string()
                : (exe / "content").string();
    }
  }
  return dir;
}

void SetContentRoot(const std::string& dir) { ContentSlot() = dir; }

const std::string& DataDir() {
  auto& dir = DataSlot();
  if (dir.empty()) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
      dir = std::string(xdg) + "/rollingball";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
      dir = std::string(home) + "/.local/share/rollingball";
    } else {
      dir = "./rollingball-data";
    }
  }
  return dir;
}

void SetDataDir(const std::string& dir) { DataSlot() = dir; }

}  // namespace rb::paths
