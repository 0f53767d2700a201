// The build's content folder (ninja game_content) as the game finds assets in it: built-in
// resources by path and kind, asset-bundle pages by name, and a list of the references
// that did not resolve, each naming who referred to what.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/asset_bundle.h"
#include "platform/content/asset_kind.h"

namespace content_check {

class BuiltContent {
 public:
  explicit BuiltContent(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }

  // The file under Resources/ of that path and kind, read as the game reads it: a template
  // that builds, a picture that decodes, a material that parses, a font, a text.
  bool HasResource(const std::string& path, rb::AssetKind kind);
  // The asset in StreamingAssets/<page>, read the same way; materials' pictures included.
  bool HasPageAsset(const std::string& page, const std::string& name, rb::AssetKind kind);
  // The page archive, opened once; nullptr when there is none.
  rb::AssetBundle* Page(const std::string& page);

  // Records "<who>: <kind> "<what>" is missing" unless the resource resolves.
  void ExpectResource(const std::string& who, const std::string& path, rb::AssetKind kind);
  void ExpectPageAsset(const std::string& who, const std::string& page, const std::string& name, rb::AssetKind kind);
  void Miss(const std::string& who, const std::string& what) { misses_.push_back(who + ": " + what); }

  // Every miss recorded so far, one per line; empty when everything resolved.
  std::string Misses() const;
  size_t Checked() const { return checked_; }

 private:
  bool MaterialPicturesResolve(const std::string& text, const std::string& label);

  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<rb::AssetBundle>> pages_;
  std::vector<std::string> misses_;
  size_t checked_ = 0;
};

}  // namespace content_check
