// How each asset type the game asks for is loaded: from the built-in resources by
// path, from an asset-bundle page by name, and what a caller of a page load receives.
// Templates come back as new instances the caller owns; every other asset is shared.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/content/asset_bundle.h"
#include "platform/content/content_error.h"
#include "platform/content/resources.h"
#include "platform/render/material.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"

template <class T>
struct AssetType;

template <>
struct AssetType<rb::GameObject> {
  static constexpr rb::AssetKind kKind = rb::AssetKind::Template;
  using Handle = const rb::GameObject*;
  using Owned = rb::GameObject*;
  static Handle FromResources(const std::string& path) { return rb::LoadTemplate(path); }
  static Handle FromPage(rb::AssetBundle& page, const std::string& name) { return page.LoadTemplate(name); }
  // A template that is not there cannot be instantiated: the caller gets an error.
  static Owned Own(Handle t, const std::string& what) {
    if (!t) throw rb::ContentError(what);
    return rb::Instantiate(t);
  }
};

// Shared assets: none stays none (the caller's clip plays nothing, its sky stays).
template <class T>
struct SharedAssetType {
  using Handle = std::shared_ptr<const T>;
  using Owned = Handle;
  static Owned Own(Handle asset, const std::string&) { return asset; }
};

template <>
struct AssetType<rb::Material> : SharedAssetType<rb::Material> {
  static constexpr rb::AssetKind kKind = rb::AssetKind::Material;
  static Handle FromResources(const std::string& path) { return rb::LoadMaterial(path); }
  static Handle FromPage(rb::AssetBundle& page, const std::string& name) {
    return page.LoadShared<rb::Material>(name, kKind,
                                         [](const rb::AssetBundle::Bytes& bytes, const std::string& label) {
                                           return std::make_shared<const rb::Material>(
                                               rb::ParseMaterial(std::string(bytes.begin(), bytes.end()), label));
                                         });
  }
};

template <>
struct AssetType<rb::AudioClip> : SharedAssetType<rb::AudioClip> {
  static constexpr rb::AssetKind kKind = rb::AssetKind::AudioClip;
  static Handle FromResources(const std::string& path) { return rb::AudioClip::Load(path); }
  static Handle FromPage(rb::AssetBundle& page, const std::string& name) {
    return page.LoadShared<rb::AudioClip>(name, kKind,
                                          [](const rb::AssetBundle::Bytes& bytes, const std::string& label) {
                                            return rb::AudioClip::FromMemory(bytes, label);
                                          });
  }
};

template <>
struct AssetType<rb::TextAsset> : SharedAssetType<rb::TextAsset> {
  static constexpr rb::AssetKind kKind = rb::AssetKind::Text;
  static Handle FromResources(const std::string& path) { return rb::resources::LoadTextAsset(path); }
  static Handle FromPage(rb::AssetBundle& page, const std::string& name) {
    return page.LoadShared<rb::TextAsset>(name, kKind, [&](const rb::AssetBundle::Bytes& bytes, const std::string&) {
      return std::make_shared<const rb::TextAsset>(rb::TextAsset{name, std::string(bytes.begin(), bytes.end())});
    });
  }
};

// Pictures and fonts are taken by resource path, so they come from the built-in
// resources only.
template <rb::AssetKind K>
struct AssetType<rb::ResourceFile<K>> : SharedAssetType<rb::ResourceFile<K>> {
  static constexpr rb::AssetKind kKind = K;
  static std::shared_ptr<const rb::ResourceFile<K>> FromResources(const std::string& path) {
    return rb::resources::LoadFile<K>(path);
  }
};
