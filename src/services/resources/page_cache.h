// The asset-bundle pages loaded in this process, shared by the page managers of the
// three modes: a page loaded in one mode stays loaded for the others, across scene
// loads. A page whose file could not be read is kept with the reason, so that every
// later asset request for it fails with that reason instead of reading the file again.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/content/asset_bundle.h"
#include "platform/content/bundle_manifest.h"

struct PageSlot {
  std::unique_ptr<rb::AssetBundle> bundle;  // none when the page could not be read
  std::string error;                        // why not
};

struct PageCache {
  std::unique_ptr<rb::AssetBundle> mainPage;
  std::optional<rb::AssetBundleManifest> abManifest;
  std::map<std::string, PageSlot> abPageDic;

  static PageCache& Shared();
  // Tests only: forget every page, the main bundle and its manifest.
  static void ResetForTests();
};

// "Android", or "StandaloneWindows64" under the test switch isTest_Platform_PC.
std::string MainABPageName();

// A page that could not be had, for the reason given (logged).
PageSlot FailedPage(std::string error);
// Opens the page file; a failure is logged and kept in the slot. `manifest` (when
// known) tells whether the build made such a page at all.
PageSlot OpenPageFile(const std::string& file, const std::string& page, const rb::AssetBundleManifest* manifest);
// Opens fetched page bytes the same way; `source` names where they came from.
PageSlot OpenPageBytes(rb::AssetBundle::Bytes bytes, const std::string& page, const std::string& source);
// The manifest asset of a main bundle. Throws ContentError when it has none or it is
// broken.
rb::AssetBundleManifest ReadManifest(const rb::AssetBundle& mainPage);
