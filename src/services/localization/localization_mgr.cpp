/*
 * Turns rows of a mode's language table into a key-to-value map for one language at a time.
 * Setting the language only stores it and notifies listeners; LoadCSV, run directly or at the end
 * of the frame through LoadLanguageConfig, then picks one column per row, and GetValueByKey reads
 * the result. A language change therefore shows in lookups only after a reload.
 */
#include "services/localization/localization_mgr.h"

#include <stdexcept>

#include "base/my_gamemanager.h"
#include "platform/app/app.h"
#include "platform/scene/registry.h"
#include "services/config/config_records.h"

namespace {

// The SDK's debug run (PlatUtils.isDebug): the desktop editor.
bool SdkReportsDebugRun() { return rb::App::isEditor(); }

}  // namespace

template <class M, class Self>
void LocalizationMgrT<M, Self>::setLanguage(LanguageType language) {
  m_Language = language;
  // Iterates over a copy, so a listener may add or remove listeners without invalidating the loop;
  // such changes count from the next call.
  for (const auto& listener : std::vector(ChangeLanguage)) listener();
}

template <class M, class Self>
void LocalizationMgrT<M, Self>::LoadCSV() {
  const auto rows = Row::template GetConfigDatas<Row>();
  std::map<std::string, std::optional<std::string>> values;
  // If a key occurs twice, the later row wins.
  for (const auto& row : rows) values[row->key] = GetValueByLanguageType(*row);
  ConfigDic = std::move(values);
}

template <class M, class Self>
std::optional<std::string> LocalizationMgrT<M, Self>::GetValueByLanguageType(const Row& row) const {
  // In the editor the launcher's language choice wins (Tessel has no such rule).
  if (M::kMode != GameMode::Tessel && SdkReportsDebugRun()) {
    switch (MyGamemanager::language) {
      case MyLanguage::Chinese: return row.ChineseSimplified;
      case MyLanguage::English: return row.English;
    }
    return std::nullopt;
  }
  switch (m_Language) {
    case LanguageType::ChineseSimplified: return row.ChineseSimplified;
    case LanguageType::ChineseTraditional: return row.ChineseTraditional;
    case LanguageType::English: return row.English;
    default: break;
  }
  // Valid languages without a column also get here: French (17) yields none, while 50 throws.
  if (static_cast<int>(m_Language) > static_cast<int>(LanguageType::Vietnamese)) {
    throw std::out_of_range(std::string(Self::kTypeName) + ": language " +
                            std::to_string(static_cast<int>(m_Language)) + " is not a LanguageType");
  }
  return std::nullopt;
}

template <class M, class Self>
std::optional<std::string> LocalizationMgrT<M, Self>::GetValueByKey(const std::string& key) const {
  auto it = ConfigDic.find(key);
  if (it == ConfigDic.end()) return std::nullopt;
  // May itself be none, when the key exists but its language has no column.
  return it->second;
}

template <class M, class Self>
rb::Routine LocalizationMgrT<M, Self>::LoadLanguageConfig() {
  co_await rb::EndOfFrame();
  LoadCSV();
}

// The template bodies live in this file, so each mode needs its instantiation here to link.
template class LocalizationMgrT<DidUdivMode, LocalizationMgr>;
template class LocalizationMgrT<VozedOvudMode, LocalizationMgr_Water>;
template class LocalizationMgrT<TesselMode, LocalizationMgr_Tessel>;

RB_REGISTER_COMPONENT(LocalizationMgr);
RB_REGISTER_COMPONENT(LocalizationMgr_Water);
RB_REGISTER_COMPONENT(LocalizationMgr_Tessel);
