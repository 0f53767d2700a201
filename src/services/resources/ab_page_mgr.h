// The asset-bundle page manager of a mode. A page (and the pages it depends on) is
// loaded from the streaming-assets folder on first use and kept in the shared page
// cache; assets are then loaded from it by name. Tessel instead fetches every page at
// start-up with web requests, counting them for the loading bar.
//
// Failures: a page whose file is missing or unreadable is kept as "not loaded" with the
// reason, and every asset request for it throws ContentError naming page, asset and
// reason. An asset the page lacks gives none (logged); a template the page lacks
// throws, since there is nothing to instantiate.
#pragma once

#include <functional>
#include <string>

#include "base/singleton.h"
#include "platform/core/settings.h"
#include "platform/scene/routine.h"
#include "services/mode/mode_traits.h"
#include "services/resources/asset_type.h"
#include "services/resources/page_cache.h"
#include "base/debugger.h"

// Address of the resource server for the host platform's page downloads, scheme
// included ("https://res.example.com"); the mode's folder is appended.
inline const rb::settings::Name kResourceServerSetting{"sdk.resourceServer"};

template <class M, class Self>
class ABPageMgrOf : public SingletonMono<Self> {
 public:
  ABPageMgrOf();

  // The app's streaming-assets folder, read when the manager is made; page files are
  // pagePath + "/" + page name.
  std::string pagePath;
  // The pages' folder on the resource server (host mini-game platform builds).
  std::string webPath;

  // Makes sure the main bundle, the page's dependencies and the page are loaded.
  // Throws ContentError when the main bundle or its manifest cannot be read.
  void LoadABPage(const std::string& pageName);

  // One asset of a page: a new instance for templates (the caller owns it), the shared
  // asset otherwise. In DidUdiv and VozedOvud a "Level..." name asked of page "level"
  // comes from the built-in level folder instead, and no page is touched.
  template <class T>
  typename AssetType<T>::Owned LoadABPageRes(const std::string& pageName, const std::string& resName);

  // Start-up step of the preload procedure. DidUdiv and VozedOvud call back at once
  // (pages load lazily); Tessel fetches every page of the manifest, one after another,
  // calling back after each.
  void init(std::function<void()> callback);
  // Tessel's first start-up step: fetches the main bundle and reports how many pages
  // the manifest lists (0 when the main bundle cannot be had).
  void judgePlatform(std::function<void(int)> callback) requires M::kPreloadsPages;
  // The host mini-game platform's way to the pages: downloads the main bundle and every
  // page from webPath, then calls back. Nothing starts it in this build.
  void loadMainPack(std::function<void()> callback) requires(!M::kWebLogSeparator.empty());

  // Drops one page, or every page; what was loaded from them stays usable.
  void UnloadABPackage(const std::string& pageName);
  void UnloadAllABPackage();

 private:
  void Log(const std::string& line) const;
  void EnsureMainPage();
  rb::AssetBundle& RequirePage(const std::string& pageName, const std::string& resName, rb::AssetKind kind) const;
  std::string Missing(const std::string& pageName, const std::string& resName, rb::AssetKind kind) const;
  rb::Routine FetchMainPage(std::function<void(int)> callback);
  rb::Routine FetchAllPages(std::function<void()> callback);
  rb::Routine DownloadPages(std::function<void()> callback);
};

class ABPageMgr final : public ABPageMgrOf<DidUdivMode, ABPageMgr> {
  RB_COMPONENT(ABPageMgr)
};
class ABPageMgr_Water final : public ABPageMgrOf<VozedOvudMode, ABPageMgr_Water> {
  RB_COMPONENT(ABPageMgr_Water)
};
class ABPageMgr_Tessel final : public ABPageMgrOf<TesselMode, ABPageMgr_Tessel> {
  RB_COMPONENT(ABPageMgr_Tessel)
};

extern template class ABPageMgrOf<DidUdivMode, ABPageMgr>;
extern template class ABPageMgrOf<VozedOvudMode, ABPageMgr_Water>;
extern template class ABPageMgrOf<TesselMode, ABPageMgr_Tessel>;

template <class M, class Self>
template <class T>
typename AssetType<T>::Owned ABPageMgrOf<M, Self>::LoadABPageRes(const std::string& pageName,
                                                                 const std::string& resName) {
  using A = AssetType<T>;
  if constexpr (!M::kLevelPageFolder.empty()) {
    if (pageName == "level" && resName.find("Level") != std::string::npos) {
      const std::string path = std::string(M::kLevelPageFolder) + resName;
      auto asset = A::FromResources(path);
      return A::Own(asset, asset ? "" : "level layout '" + resName + "': no built-in resource '" + path + "'");
    }
  }
  LoadABPage(pageName);
  rb::AssetBundle& page = RequirePage(pageName, resName, A::kKind);
  auto asset = A::FromPage(page, resName);
  if (asset) return A::Own(asset, "");
  const std::string missing = Missing(pageName, resName, A::kKind);
  if constexpr (A::kKind != rb::AssetKind::Template) Debugger::LogError(missing);
  return A::Own(asset, missing);
}
