// Output of the content builders. Unchanged files keep their timestamps, so steps downstream
// of the content (the bundle packer) see nothing new after a no-op rebuild.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace content_tools {

// True for a relative path that stays below its root: no "..", no leading "/", no "\\".
// Names from recipes and tables become file paths, so each is checked before use.
bool IsContainedPath(const std::string& path);

void WriteIfChanged(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// Writes the manifest of one run, "path<TAB>details" per file (paths relative to `out_dir`),
// and deletes the files that the previous run's manifest listed and this run no longer makes,
// so a renamed sprite or clip leaves nothing stale behind in the content folder.
void WriteManifest(const std::string& manifest_path, const std::filesystem::path& out_dir,
                   const std::map<std::string, std::string>& files);

// A Makefile-style dependency file ("target: input ..."), so the build reruns a tool when any
// file it read changes, the config tables included.
void WriteDepfile(const std::string& path, const std::string& target, const std::vector<std::string>& inputs);

}  // namespace content_tools
