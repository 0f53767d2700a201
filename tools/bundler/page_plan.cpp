/*
 * Reads the plan of pages and platforms from JSON, checks it, and completes the dependency list of
 * each page. The direct dependencies are collected in a map first, then names are checked against
 * that map, and last a depth-first walk per page turns direct dependencies into full ones. The
 * walk relies on the checks before it. Errors stop the reading at the first one found.
 */
#include "page_plan.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "common/json_read.h"

namespace bundler {

using content_tools::Fail;
using content_tools::Json;

namespace {

const Json& List(const Json& value, const std::string& where) {
  if (!value.is_array()) Fail(where, "expected a list, got " + value.dump());
  return value;
}

// Every page `page` needs, depth first, each once, the needed ones before their users.
std::vector<std::string> AllDependencies(const std::string& page,
                                         const std::map<std::string, std::vector<std::string>>& direct,
                                         const std::string& where) {
  std::vector<std::string> order;
  std::set<std::string> done;
  std::vector<std::string> path;  // pages being visited, for the cycle message
  std::function<void(const std::string&)> visit = [&](const std::string& p) {
    // A page on the path is still being visited, so meeting it again closes a cycle: with a -> b
    // -> c -> b the message shows "b -> c -> b".
    if (std::find(path.begin(), path.end(), p) != path.end()) {
      std::string cycle;
      for (auto it = std::find(path.begin(), path.end(), p); it != path.end(); ++it) cycle += *it + " -> ";
      Fail(where, "pages depend on each other: " + cycle + p);
    }
    if (done.count(p)) return;
    path.push_back(p);
    // The lookup with at() relies on ReadPlan having checked that every dependency is a listed
    // page.
    for (const auto& d : direct.at(p)) visit(d);
    path.pop_back();
    done.insert(p);
    // Appending after the recursion puts needed pages first: if a needs b and c, and both need d,
    // the order for a is d, b, c. The starting page is not its own dependency and is left out.
    if (p != page) order.push_back(p);
  };
  visit(page);
  return order;
}

}  // namespace

Plan ReadPlan(const std::string& path) {
  const Json doc = content_tools::LoadJsonFile(path);
  content_tools::CheckKeys(doc, {"platforms", "pages"}, path);
  Plan plan;
  for (const auto& p : List(content_tools::Need(doc, "platforms", path), path + ": platforms"))
    plan.platforms.push_back(content_tools::String(p, path + ": platforms"));

  std::vector<std::string> names;
  std::map<std::string, std::vector<std::string>> direct;
  const Json& pages = List(content_tools::Need(doc, "pages", path), path + ": pages");
  for (size_t i = 0; i < pages.size(); ++i) {
    const std::string where = path + ": pages[" + std::to_string(i) + "]";
    content_tools::CheckKeys(pages[i], {"name", "dependencies"}, where);
    const std::string name = content_tools::String(content_tools::Need(pages[i], "name", where), where + ".name");
    if (!rb::IsPageName(name)) Fail(where, "\"" + name + "\" is not a page name (a plain file name)");
    if (direct.count(name)) Fail(where, "page '" + name + "' is listed twice");
    std::vector<std::string> deps;
    if (pages[i].contains("dependencies")) {
      for (const auto& d : List(pages[i]["dependencies"], where + ".dependencies"))
        deps.push_back(content_tools::String(d, where + ".dependencies"));
    }
    // Names are kept in file order, which the map would lose, so the manifest lists pages as the
    // plan does.
    names.push_back(name);
    direct[name] = std::move(deps);
  }
  // This has to wait until all pages are read, as a page may depend on one listed further down.
  for (const auto& name : names) {
    for (const auto& d : direct[name]) {
      if (!direct.count(d)) Fail(path, "page '" + name + "' depends on '" + d + "', which is no listed page");
    }
  }
  for (const auto& platform : plan.platforms) {
    if (!rb::IsPageName(platform)) Fail(path, "platform \"" + platform + "\" is not a plain file name");
    if (direct.count(platform)) Fail(path, "platform '" + platform + "' has the name of a page");
  }

  std::vector<rb::AssetBundleManifest::Page> complete;
  // Each page gets a walk of its own with fresh state, so a cycle is reported whichever page leads
  // into it.
  for (const auto& name : names) complete.push_back({name, AllDependencies(name, direct, path)});
  plan.manifest = rb::AssetBundleManifest(std::move(complete));
  return plan;
}

}  // namespace bundler
