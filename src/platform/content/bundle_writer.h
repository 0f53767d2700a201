// Writes asset-bundle page archives, for the build's bundle packer and for tests. The
// same entries give the same bytes: entries sorted by name, one fixed timestamp, fixed
// attributes; text is deflated, media (audio, pictures, fonts) stored, so loading a
// clip does not inflate it.
#pragma once

#include <string>
#include <vector>

namespace rb {

struct BundleEntry {
  std::string path;  // inside the archive, "Sky_Day.mat.json" or "sub/Level1.prefab.json"
  std::vector<unsigned char> bytes;
};

// The archive's bytes. Throws ContentError naming `page` for an entry whose file name
// has no asset kind, for two entries of the same asset name and kind, and when the
// archive cannot be made.
std::vector<unsigned char> WriteBundleArchive(std::vector<BundleEntry> entries, const std::string& page);

}  // namespace rb
