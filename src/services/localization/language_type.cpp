/*
 * Turns the device's language name into an interface language by exact, case-sensitive comparison,
 * with English as the fallback.
 */
#include "services/localization/language_type.h"

LanguageType LanguageFromDevice(std::string_view deviceLanguage) {
  if (deviceLanguage == "Chinese" || deviceLanguage == "ChineseSimplified") return LanguageType::ChineseSimplified;
  if (deviceLanguage == "ChineseTraditional") return LanguageType::ChineseTraditional;
  return LanguageType::English;
}
