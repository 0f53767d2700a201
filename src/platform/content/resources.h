// Built-in resources: files under <content>/Resources/, addressed by slash path
// without extension ("Excels/balls", "Prefabs/Level/Level1") and by type.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rb::resources {

// Text of the first file found for the path with one of the text extensions
// (.csv, .txt, .json, .bytes), or nothing when there is none.
std::optional<std::string> LoadText(const std::string& path);
// Full file path of the resource with one of the given extensions (".png", ...), or
// nothing.
std::optional<std::string> FindFile(const std::string& path, const std::vector<std::string>& extensions);

}  // namespace rb::resources
