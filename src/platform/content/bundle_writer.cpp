/*
 * Packs entries into a zip archive in memory with libzip and returns its bytes. The entries are
 * sorted and checked before libzip is touched, then added with fixed metadata. Closing the archive
 * writes it into the target source, which is kept alive by an extra reference and read back
 * afterwards.
 */
#include "platform/content/bundle_writer.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/content/asset_kind.h"
#include "platform/content/content_error.h"

namespace rb {
namespace {

// 1980-01-01 00:00, the earliest time a zip entry can carry.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kDosTime = 0;
constexpr zip_uint32_t kFileMode = 0100644;

// What libzip writes for an archive without entries: the end record alone.
std::vector<unsigned char> EmptyArchive() {
  // A zip end record without a comment is 22 bytes long. After the four signature bytes the zeros
  // mean no entries and no directory.
  std::vector<unsigned char> bytes(22, 0);
  bytes[0] = 'P', bytes[1] = 'K', bytes[2] = 5, bytes[3] = 6;
  return bytes;
}

bool IsMedia(AssetKind kind) {
  return kind == AssetKind::AudioClip || kind == AssetKind::Texture || kind == AssetKind::Font;
}

struct SourceCloser {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};

}  // namespace

std::vector<unsigned char> WriteBundleArchive(std::vector<BundleEntry> entries, const std::string& page) {
  std::sort(entries.begin(), entries.end(), [](const BundleEntry& a, const BundleEntry& b) { return a.path < b.path; });
  std::map<std::pair<std::string, AssetKind>, std::string> seen;
  std::vector<AssetKind> kinds;
  for (const auto& entry : entries) {
    // Folders do not count toward the asset's name: "a/Sky.png" and "b/Sky.jpg" are both the
    // texture "Sky" and are refused together.
    const std::string fileName = std::filesystem::path(entry.path).filename().string();
    auto asset = ParseAssetFileName(fileName);
    if (!asset) throw ContentError("page '" + page + "': " + entry.path + ": not an asset file (unknown extension)");
    auto [it, added] = seen.try_emplace({asset->name, asset->kind}, entry.path);
    if (!added) {
      throw ContentError("page '" + page + "': " + entry.path + " and " + it->second + " are both the " +
                         std::string(KindLabel(asset->kind)) + " '" + asset->name + "'");
    }
    // Filled in the sorted order, so kinds[i] belongs to entries[i] in the loop below. Sorting
    // again after this point would break the pairing.
    kinds.push_back(asset->kind);
  }
  if (entries.empty()) return EmptyArchive();

  // Throws each time it is called, so code after a failed check is not reached.
  auto fail = [&](const std::string& what) { throw ContentError("page '" + page + "': " + what); };
  zip_error_t error;
  zip_error_init(&error);
  std::unique_ptr<zip_source_t, SourceCloser> target(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!target) fail(zip_error_strerror(&error));
  zip_t* archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, &error);
  if (!archive) fail(zip_error_strerror(&error));
  zip_source_keep(target.get());  // the archive frees its source on close; we read it after

  for (size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    // The source points at the entry's bytes without copying them, and libzip reads them in
    // zip_close. The entries must stay unchanged until then.
    zip_source_t* data = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = data ? zip_file_add(archive, entry.path.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // A successful add hands the source to the archive; after a failed one it is still ours to
      // free.
      if (data) zip_source_free(data);
      // The text belongs to the archive, so it is copied before zip_discard frees it.
      const std::string what = zip_strerror(archive);
      zip_discard(archive);
      fail(entry.path + ": " + what);
    }
    const auto at = static_cast<zip_uint64_t>(index);
    // For Unix entries the file mode sits in the upper 16 bits of the external attributes, hence
    // the shift.
    const bool ok = zip_file_set_dostime(archive, at, kDosTime, kDosDate, 0) == 0 &&
                    zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, kFileMode << 16) == 0 &&
                    zip_set_file_compression(archive, at, IsMedia(kinds[i]) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9) == 0;
    if (!ok) {
      const std::string what = zip_strerror(archive);
      zip_discard(archive);
      fail(entry.path + ": " + what);
    }
  }
  if (zip_close(archive) != 0) {
    const std::string what = zip_strerror(archive);
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    fail(what);
  }

  zip_stat_t stat;
  if (zip_source_stat(target.get(), &stat) != 0 || zip_source_open(target.get()) != 0)
    fail("cannot read the archive back");
  std::vector<unsigned char> bytes(stat.size);
  const zip_int64_t got = zip_source_read(target.get(), bytes.data(), bytes.size());
  zip_source_close(target.get());
  if (got != static_cast<zip_int64_t>(bytes.size())) fail("cannot read the archive back");
  return bytes;
}

}  // namespace rb
