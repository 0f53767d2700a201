// Interface languages. Only ChineseSimplified, ChineseTraditional and English have a
// column in the language tables; every other language looks up nothing.
#pragma once

#include <cstdint>
#include <string_view>

enum class LanguageType : std::uint8_t {
  Afrikaans, Albanian, Arabic, Basque, Belarusian, Bulgarian, Catalan,
  ChineseSimplified,   // 7
  ChineseTraditional,  // 8
  Croatian, Czech, Danish, Dutch,
  English,  // 13
  Estonian, Faroese, Finnish, French, Georgian, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Macedonian, Malayalam, Norwegian,
  Persian, Polish, PortugueseBrazil, PortuguesePortugal, Romanian, Russian, SerboCroatian,
  SerbianCyrillic, SerbianLatin, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
  Vietnamese,  // 49
};

// The interface language for a device language as rb::App::DeviceLanguage() names it:
// "Chinese" and "ChineseSimplified" give ChineseSimplified, "ChineseTraditional" gives
// ChineseTraditional, everything else English.
LanguageType LanguageFromDevice(std::string_view deviceLanguage);
