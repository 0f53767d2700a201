/*
 * Reads, checks and writes the list of bundle pages with the pages each depends on. Parse checks
 * the JSON's shape and names the exact place of an error, then the constructor checks the names
 * again and refuses duplicates, so a manifest built in code obeys the same rules as a parsed one.
 * Lookups walk the list in its given order.
 */
#include "platform/content/bundle_manifest.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/content/content_error.h"

namespace rb {
namespace {

using nlohmann::json;

void CheckPageName(const std::string& name, const std::string& where) {
  if (!IsPageName(name)) throw ContentError(where + ": \"" + name + "\" is not a page name");
}

std::string ReadName(const json& value, const std::string& where) {
  if (!value.is_string()) throw ContentError(where + " expects a page name, got " + value.dump());
  std::string name = value.get<std::string>();
  CheckPageName(name, where);
  return name;
}

}  // namespace

bool IsPageName(const std::string& name) {
  // A page name must be a single path component: "a/b", "a\b" and ".." are refused, while
  // "sky.day" passes.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

AssetBundleManifest::AssetBundleManifest(std::vector<Page> pages) : pages_(std::move(pages)) {
  std::set<std::string> seen;
  for (const auto& page : pages_) {
    CheckPageName(page.name, "manifest");
    // Only the form of a dependency is checked; it need not be listed as a page itself.
    for (const auto& dependency : page.dependencies) CheckPageName(dependency, "manifest: page '" + page.name + "'");
    // Lookups stop at the first match, so a second page of the same name would have its
    // dependencies ignored.
    if (!seen.insert(page.name).second) throw ContentError("manifest: page '" + page.name + "' is listed twice");
  }
}

AssetBundleManifest AssetBundleManifest::Parse(const std::string& text, const std::string& label) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    throw ContentError(label + ": syntax error: " + e.what());
  }
  if (!doc.is_object() || !doc.contains("pages") || !doc["pages"].is_array()) {
    throw ContentError(label + ": expects an object with a \"pages\" list");
  }
  std::vector<Page> pages;
  for (size_t i = 0; i < doc["pages"].size(); ++i) {
    const json& entry = doc["pages"][i];
    const std::string where = label + ": pages[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("name")) throw ContentError(where + " expects an object with a \"name\"");
    Page page{ReadName(entry["name"], where + ".name"), {}};
    // The key may be left out, which means no dependencies, but a value that is not a list is an
    // error.
    if (entry.contains("dependencies")) {
      const json& list = entry["dependencies"];
      if (!list.is_array()) throw ContentError(where + ".dependencies expects a list, got " + list.dump());
      for (const auto& d : list) page.dependencies.push_back(ReadName(d, where + ".dependencies"));
    }
    pages.push_back(std::move(page));
  }
  // The constructor does not know the label, so it is put in front of its message here.
  try {
    return AssetBundleManifest(std::move(pages));
  } catch (const ContentError& e) {
    throw ContentError(label + ": " + e.what());
  }
}

std::string AssetBundleManifest::ToJson() const {
  json list = json::array();
  // Each inner pair starts with a string, so the JSON library makes an object of them, in the form
  // Parse reads.
  for (const auto& page : pages_) list.push_back({{"name", page.name}, {"dependencies", page.dependencies}});
  return json{{"pages", list}}.dump(1) + "\n";
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const auto& page : pages_) names.push_back(page.name);
  return names;
}

const std::vector<std::string>& AssetBundleManifest::GetAllDependencies(const std::string& page) const {
  // Static because a reference is returned: an unknown page gets this lasting empty list. For a
  // known page the reference points into the manifest and must not outlive it. The list is
  // returned as stored, without following the dependencies of dependencies.
  static const std::vector<std::string> none;
  auto it = std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) { return p.name == page; });
  return it == pages_.end() ? none : it->dependencies;
}

bool AssetBundleManifest::Contains(const std::string& page) const {
  return std::any_of(pages_.begin(), pages_.end(), [&](const Page& p) { return p.name == page; });
}

}  // namespace rb
