/*
 * Opens asset-bundle pages from files or fetched bytes and holds the one page cache shared by its
 * users. A page that raises ContentError becomes a slot with a null bundle and the reason, so
 * callers can carry on. The manifest is stricter: failing to read it ends the app.
 */
#include "services/resources/page_cache.h"

#include "base/my_gamemanager.h"
#include "platform/app/app.h"
#include "platform/content/content_error.h"
#include "base/debugger.h"

PageCache& PageCache::Shared() {
  static PageCache cache;
  return cache;
}

// Assigns into the existing object, so references from Shared() stay valid.
void PageCache::ResetForTests() { Shared() = PageCache{}; }

std::string MainABPageName() { return MyGamemanager::isTest_Platform_PC ? "StandaloneWindows64" : "Android"; }

PageSlot FailedPage(std::string error) {
  // Logs before the move below empties the string.
  Debugger::LogError(error);
  return PageSlot{nullptr, std::move(error)};
}

PageSlot OpenPageFile(const std::string& file, const std::string& page, const rb::AssetBundleManifest* manifest) {
  try {
    return PageSlot{rb::AssetBundle::LoadFromFile(file), ""};
  } catch (const rb::ContentError& e) {
    std::string error = e.what();
    // Without a manifest, as when none has been read yet, this hint is skipped.
    if (manifest && !manifest->Contains(page)) error += " (the manifest lists no page '" + page + "')";
    return FailedPage(std::move(error));
  }
}

PageSlot OpenPageBytes(rb::AssetBundle::Bytes bytes, const std::string& page, const std::string& source) {
  try {
    return PageSlot{rb::AssetBundle::LoadFromMemory(std::move(bytes), page), ""};
  } catch (const rb::ContentError& e) {
    return FailedPage(std::string(e.what()) + " (fetched from " + source + ")");
  }
}

rb::AssetBundleManifest ReadManifest(const rb::AssetBundle& mainPage) {
  try {
    auto text = mainPage.LoadText(rb::kManifestAssetName);
    if (!text) {
      // Thrown inside the try so that an absent manifest takes the same quit path as an unparsable
      // one.
      throw rb::ContentError("main bundle '" + mainPage.name() + "' has no asset '" + rb::kManifestAssetName + "'");
    }
    return rb::AssetBundleManifest::Parse(*text, mainPage.name() + "/" + rb::kManifestAssetName);
  } catch (const rb::ContentError& e) {
    // Without its manifest no page of the game loads: the start-up ends with status 1.
    rb::App::QuitWithError(e.what());
    // Rethrows because there is no manifest to return.
    throw;
  }
}
