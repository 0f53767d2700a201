// Where the process finds its content and keeps its data.
#pragma once

#include <string>

namespace rb::paths {

// Content root: --content, else $ROLLINGBALL_CONTENT, else "content" next to the executable,
// else "../share/rollingball/content" from the executable's folder (an installed game).
const std::string& ContentRoot();
void SetContentRoot(const std::string& dir);

// Persistent data folder: --data-dir, else $XDG_DATA_HOME/rollingball, else
// ~/.local/share/rollingball. Created on first use by the store.
const std::string& DataDir();
void SetDataDir(const std::string& dir);

// Folder of the running executable.
std::string ExecutableDir();

}  // namespace rb::paths
