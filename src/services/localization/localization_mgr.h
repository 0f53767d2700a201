// The interface language of a mode and its key -> value map, built from the mode's
// language table. Values are mostly image paths below the mode's image folder (the
// screens turn them into sprites with updateLanguage), some are texts.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "platform/scene/routine.h"
#include "services/localization/language_type.h"
#include "services/mode/mode_traits.h"

template <class M, class Self>
class LocalizationMgrT : public SingletonMono<Self> {
 public:
  using Row = typename M::LanguageTable;

  LanguageType Language() const { return m_Language; }
  // Stores the language and tells the ChangeLanguage listeners; the map keeps the old
  // language's values until LoadCSV runs again.
  void setLanguage(LanguageType language);

  // Rebuilds ConfigDic from the mode's language table; a missing or broken table throws
  // (ConfigError) and leaves the old map in place.
  void LoadCSV();
  // The row's value in the current language, none for a language without a column.
  // Throws std::out_of_range for a value outside LanguageType.
  std::optional<std::string> GetValueByLanguageType(const Row& row) const;
  // None for a key the table does not have.
  std::optional<std::string> GetValueByKey(const std::string& key) const;
  // LoadCSV at the end of the current frame, as a routine of this manager.
  rb::Routine LoadLanguageConfig();

  // Called after every change of Language.
  std::vector<std::function<void()>> ChangeLanguage;

 protected:
  LanguageType m_Language = LanguageType::ChineseSimplified;
  std::map<std::string, std::optional<std::string>> ConfigDic;
};

class LocalizationMgr final : public LocalizationMgrT<DidUdivMode, LocalizationMgr> {
  RB_COMPONENT(LocalizationMgr)
};
class LocalizationMgr_Water final : public LocalizationMgrT<VozedOvudMode, LocalizationMgr_Water> {
  RB_COMPONENT(LocalizationMgr_Water)
};
class LocalizationMgr_Tessel final : public LocalizationMgrT<TesselMode, LocalizationMgr_Tessel> {
  RB_COMPONENT(LocalizationMgr_Tessel)
};

