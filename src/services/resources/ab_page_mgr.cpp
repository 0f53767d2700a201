/*
 * Loads asset-bundle pages into the cache shared by the modes, and finds or reports on them there.
 * On the lazy path LoadABPage opens the main bundle, then the page's dependencies, then the page,
 * and RequirePage hands out the bundle or throws. On the preload path judgePlatform has to finish
 * before init, because FetchAllPages walks the manifest that FetchMainPage stored. Routines test
 * the cache again after each wait, since other code may have filled it meanwhile.
 */
#include "services/resources/ab_page_mgr.h"

#include "platform/content/content_error.h"
#include "platform/core/paths.h"
#include "platform/core/settings.h"
#include "platform/scene/registry.h"
#include "services/resources/page_fetch.h"

RB_REGISTER_COMPONENT(ABPageMgr);
RB_REGISTER_COMPONENT(ABPageMgr_Water);
RB_REGISTER_COMPONENT(ABPageMgr_Tessel);

// The mode's web folder begins and ends with a slash, so a page name is appended to webPath
// directly. pagePath has no slash at its end, so its users add one.
template <class M, class Self>
ABPageMgrOf<M, Self>::ABPageMgrOf()
    : pagePath(rb::paths::ContentRoot() + "/StreamingAssets"),
      webPath(rb::settings::Get(kResourceServerSetting) + std::string(M::kWebPageFolder)) {}

template <class M, class Self>
void ABPageMgrOf<M, Self>::Log(const std::string& line) const {
  if constexpr (M::kLogsPageLoads) Debugger::Log(line);
}

template <class M, class Self>
void ABPageMgrOf<M, Self>::EnsureMainPage() {
  PageCache& cache = PageCache::Shared();
  if (cache.mainPage) {
    Log("主包已加载。");
    return;
  }
  Log("主包未加载。");
  // Main bundle and manifest come as one: without the manifest the bundle is of no use,
  // and the next request tries again.
  auto mainPage = rb::AssetBundle::LoadFromFile(pagePath + "/" + MainABPageName());
  // mainPage is the flag tested at the top and is therefore set last: if ReadManifest throws, it
  // stays empty.
  cache.abManifest = ReadManifest(*mainPage);
  cache.mainPage = std::move(mainPage);
}

template <class M, class Self>
void ABPageMgrOf<M, Self>::LoadABPage(const std::string& pageName) {
  EnsureMainPage();
  PageCache& cache = PageCache::Shared();
  for (const std::string& dependency : cache.abManifest->GetAllDependencies(pageName)) {
    // Failed pages have a slot too, so a file that could not be opened is not tried again while
    // its slot exists.
    if (cache.abPageDic.count(dependency)) continue;
    Log("加载依赖包: " + dependency);
    // The right side is evaluated before the subscript, so an exception from OpenPageFile leaves
    // no empty slot that would later count as present.
    cache.abPageDic[dependency] = OpenPageFile(pagePath + "/" + dependency, dependency, &*cache.abManifest);
  }
  if (!cache.abPageDic.count(pageName)) {
    cache.abPageDic[pageName] = OpenPageFile(pagePath + "/" + pageName, pageName, &*cache.abManifest);
    Log("加载当前包: " + pageName);
  }
}

template <class M, class Self>
rb::AssetBundle& ABPageMgrOf<M, Self>::RequirePage(const std::string& pageName, const std::string& resName,
                                                   rb::AssetKind kind) const {
  const auto& pages = PageCache::Shared().abPageDic;
  auto it = pages.find(pageName);
  if (it != pages.end() && it->second.bundle) return *it->second.bundle;
  // No slot means the page was never loaded or has been dropped; a slot without a bundle carries
  // the reason for its failure.
  const std::string reason = it == pages.end() ? "unloaded" : it->second.error;
  throw rb::ContentError("page '" + pageName + "' is not loaded (" + reason + "): cannot load the " +
                         std::string(rb::KindLabel(kind)) + " '" + resName + "'");
}

template <class M, class Self>
std::string ABPageMgrOf<M, Self>::Missing(const std::string& pageName, const std::string& resName,
                                          rb::AssetKind kind) const {
  const std::string what = std::string(rb::KindLabel(kind)) + " '" + resName + "'";
  // Separates an asset the page lists but could not deliver from one it does not have. RequirePage
  // throws first if the page itself is not loaded.
  if (RequirePage(pageName, resName, kind).Contains(resName, kind)) {
    return "page '" + pageName + "': the " + what + " cannot be read";
  }
  return "page '" + pageName + "' has no " + what;
}

template <class M, class Self>
void ABPageMgrOf<M, Self>::init(std::function<void()> callback) {
  if constexpr (M::kPreloadsPages) {
    this->StartCoroutine(FetchAllPages(std::move(callback)));
  } else {
    Debugger::Log("不是web，直接return");
    callback();
  }
}

template <class M, class Self>
void ABPageMgrOf<M, Self>::judgePlatform(std::function<void(int)> callback) requires M::kPreloadsPages {
  this->StartCoroutine(FetchMainPage(std::move(callback)));
}

template <class M, class Self>
rb::Routine ABPageMgrOf<M, Self>::FetchMainPage(std::function<void(int)> callback) {
  PageCache& cache = PageCache::Shared();
  if (!cache.mainPage) {
    PageSlot fetched;
    co_await FetchPage(LocalFileUrl(pagePath + "/" + MainABPageName()), MainABPageName(), fetched);
    // The cache may have been filled while the fetch was pending; the bundle already there is then
    // kept and this one dropped.
    if (fetched.bundle && !cache.mainPage) {
      try {
        // The manifest is read while the slot still owns the bundle; only then is the bundle moved
        // into the cache.
        cache.abManifest = ReadManifest(*fetched.bundle);
        cache.mainPage = std::move(fetched.bundle);
      } catch (const rb::ContentError& e) {
        // Logging the error instead of passing it on lets the routine reach the callback, so the
        // caller gets a count even after a bad manifest.
        Debugger::LogError(e.what());
      }
    }
  }
  // No manifest, no pages to count: the loading bar then fills on time alone.
  callback(cache.abManifest ? static_cast<int>(cache.abManifest->pages().size()) : 0);
}

template <class M, class Self>
rb::Routine ABPageMgrOf<M, Self>::FetchAllPages(std::function<void()> callback) {
  PageCache& cache = PageCache::Shared();
  // Without a manifest the callback is not called at all, which agrees with the count of 0 that
  // FetchMainPage reports in that case.
  if (!cache.abManifest) co_return;
  for (const std::string& page : cache.abManifest->GetAllAssetBundles()) {
    PageSlot fetched;
    co_await FetchPage(LocalFileUrl(pagePath + "/" + page), page, fetched);
    // A page that failed still counts, so that the bar completes; asking it for an
    // asset later gives the error.
    callback();
    // A page that LoadABPage opened during the wait keeps its slot, so references to its bundle
    // stay valid; the fetched copy is discarded.
    if (!cache.abPageDic.count(page)) cache.abPageDic[page] = std::move(fetched);
  }
}

template <class M, class Self>
void ABPageMgrOf<M, Self>::loadMainPack(std::function<void()> callback) requires(!M::kWebLogSeparator.empty()) {
  this->StartCoroutine(DownloadPages(std::move(callback)));
}

template <class M, class Self>
rb::Routine ABPageMgrOf<M, Self>::DownloadPages(std::function<void()> callback) {
  PageCache& cache = PageCache::Shared();
  PageSlot main;
  co_await FetchPage(webPath + MainABPageName(), MainABPageName(), main);
  // Without the manifest there is nothing to download; the caller is not told it is done.
  if (!main.bundle) co_return;
  // The loop below walks this local manifest, so the list of downloads comes from the server's
  // main bundle even when the cache already holds another manifest.
  rb::AssetBundleManifest manifest = ReadManifest(*main.bundle);
  if (!cache.mainPage) {
    cache.abManifest = manifest;
    cache.mainPage = std::move(main.bundle);
  }
  for (const std::string& page : manifest.GetAllAssetBundles()) {
    PageSlot fetched;
    co_await FetchPage(webPath + page, page, fetched);
    Debugger::Log(page + std::string(M::kWebLogSeparator) + webPath);
    if (!cache.abPageDic.count(page)) cache.abPageDic[page] = std::move(fetched);
  }
  // Runs once, after the last page, without checking whether each page arrived; a failed one shows
  // up when an asset is requested from it.
  callback();
}

template <class M, class Self>
void ABPageMgrOf<M, Self>::UnloadABPackage(const std::string& pageName) {
  // Dependencies keep their slots. The next LoadABPage for this name opens the file anew, which
  // also gives a failed page another try.
  PageCache::Shared().abPageDic.erase(pageName);
}

template <class M, class Self>
void ABPageMgrOf<M, Self>::UnloadAllABPackage() {
  // The main bundle and manifest stay cached, so later loads reopen page files without reading the
  // manifest again.
  PageCache::Shared().abPageDic.clear();
}

// The header declares these instantiations extern, so each mode needs its line here to link.
// Members whose requires clause fails are left out: judgePlatform exists for Tessel only,
// loadMainPack for the other two.
template class ABPageMgrOf<DidUdivMode, ABPageMgr>;
template class ABPageMgrOf<VozedOvudMode, ABPageMgr_Water>;
template class ABPageMgrOf<TesselMode, ABPageMgr_Tessel>;
