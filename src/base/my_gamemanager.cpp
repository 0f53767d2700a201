/*
 * Turns a switch's name and text value into a write to the matching static member. A lookup walks
 * one table of names, and the entry found carries a setter instantiated for its member, which
 * picks the parser from that member's type. Parsing finishes before anything is written, so
 * refused text leaves the old value in place.
 */
#include "base/my_gamemanager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace {

template <class E>
struct EnumMember {
  std::string_view name;
  E value;
};

constexpr EnumMember<CurGame> kCurGame[] = {{"MarshDasher", CurGame::MarshDasher},
                                            {"Fennling", CurGame::Fennling}};
constexpr EnumMember<CurGameMode> kCurGameMode[] = {{"VozedOvud", CurGameMode::VozedOvud},
                                                    {"DidUdiv", CurGameMode::DidUdiv},
                                                    {"Tessel", CurGameMode::Tessel}};
constexpr EnumMember<MyLanguage> kMyLanguage[] = {{"Chinese", MyLanguage::Chinese},
                                                  {"English", MyLanguage::English}};
constexpr EnumMember<TestRunPlatform> kTestRunPlatform[] = {
    {"Android", TestRunPlatform::Android},
    {"WeChatSmallGame", TestRunPlatform::WeChatSmallGame},
    {"NUll", TestRunPlatform::NUll}};

// Overloads chosen by the argument's type alone, its value being ignored, so generic code can
// reach the right table with V{}. A new enumeration needs both a table and an overload here.
std::span<const EnumMember<CurGame>> MembersOf(CurGame) { return kCurGame; }
std::span<const EnumMember<CurGameMode>> MembersOf(CurGameMode) { return kCurGameMode; }
std::span<const EnumMember<MyLanguage>> MembersOf(MyLanguage) { return kMyLanguage; }
std::span<const EnumMember<TestRunPlatform>> MembersOf(TestRunPlatform) { return kTestRunPlatform; }

std::optional<std::int32_t> ParseInt(std::string_view text) {
  std::int32_t n = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text must be used up: "1x" stops at the x and is refused, as are empty text, a
  // leading plus sign or space, and numbers beyond 32 bits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Taking the characters as unsigned char keeps bytes above 127 from reaching tolower as negative
  // values, which is undefined behaviour.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

template <class V>
std::optional<V> ParseValue(std::string_view text) {
  if constexpr (std::is_same_v<V, bool>) {
    if (text == "1" || EqualsIgnoringCase(text, "true")) return true;
    if (text == "0" || EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
  } else {
    static_assert(std::is_enum_v<V>);
    std::optional<std::int32_t> number = ParseInt(text);
    for (const auto& member : MembersOf(V{})) {
      // Names match with exact case. Text that is not a number leaves the optional empty, which
      // equals no member's value. For CurGameMode, "1" gives DidUdiv, while "3" matches nothing
      // and is refused.
      if (member.name == text || number == static_cast<std::int32_t>(member.value)) {
        return member.value;
      }
    }
    return std::nullopt;
  }
}

// The member is a template argument, so each instantiation is a plain function that fits the
// pointer in Switch, whatever the member's type.
template <auto& member>
bool SetFromText(std::string_view text) {
  auto value = ParseValue<std::remove_cvref_t<decltype(member)>>(text);
  if (!value) return false;
  member = *value;
  return true;
}

struct Switch {
  std::string_view name;
  bool (*set)(std::string_view text);
};

// A member missing from this table can't be set by name, and HasSwitch denies it.
const Switch kSwitches[] = {
    {"curGame", SetFromText<MyGamemanager::curGame>},
    {"isOpenAd", SetFromText<MyGamemanager::isOpenAd>},
    {"isDirectOpenAdShowLog", SetFromText<MyGamemanager::isDirectOpenAdShowLog>},
    {"isTest_Platform_PC", SetFromText<MyGamemanager::isTest_Platform_PC>},
    {"isTest_PcPlayMode", SetFromText<MyGamemanager::isTest_PcPlayMode>},
    {"isTest_ClearGameData", SetFromText<MyGamemanager::isTest_ClearGameData>},
    {"isShowFastLevelBtn", SetFromText<MyGamemanager::isShowFastLevelBtn>},
    {"isShowSelectLevelBtn", SetFromText<MyGamemanager::isShowSelectLevelBtn>},
    {"language", SetFromText<MyGamemanager::language>},
    {"testRunPlatform", SetFromText<MyGamemanager::testRunPlatform>},
    {"curGameMode", SetFromText<MyGamemanager::curGameMode>},
    {"isHasInitAD", SetFromText<MyGamemanager::isHasInitAD>},
};

}  // namespace

bool MyGamemanager::SetSwitch(const std::string& name, const std::string& value) {
  for (const Switch& entry : kSwitches) {
    if (entry.name == name) return entry.set(value);
  }
  return false;
}

bool MyGamemanager::HasSwitch(const std::string& name) {
  for (const Switch& entry : kSwitches) {
    if (entry.name == name) return true;
  }
  return false;
}
