// The record types of the config tables, one per table file and mode. The members are
// named after the CSV header cells that fill them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "services/config/config_field.h"
#include "services/config/game_config_data_base.h"

// A row of the ball or sky-box catalogue, in shop order; its position is the index the
// save record uses. unlock_type: 0 coins (unlock_price), 1 rewarded video, 2 lucky
// wheel, 3 key chest. is_unlock is not read: ownership lives in the save record.
template <class Self, class Base>
struct ShopItemRecord : NamedConfigRecord<Self, Base> {
  int32_t id = 0;
  std::string name;
  bool is_unlock = false;
  int32_t unlock_type = 0;
  int32_t unlock_price = 0;

  static constexpr auto Fields() {
    using R = ShopItemRecord;
    return std::array{ConfigField<R>{"id", &R::id}, ConfigField<R>{"name", &R::name},
                      ConfigField<R>{"is_unlock", &R::is_unlock}, ConfigField<R>{"unlock_type", &R::unlock_type},
                      ConfigField<R>{"unlock_price", &R::unlock_price}};
  }
};

// A sector of the lucky wheel, in sector order. awardType 1 gives the wheel's ball,
// 2 its sky box, anything else awardNum coins.
template <class Self, class Base>
struct WheelSectorRecord : NamedConfigRecord<Self, Base> {
  int32_t id = 0;
  std::string name;
  int32_t awardType = 0;
  int32_t awardNum = 0;

  static constexpr auto Fields() {
    using R = WheelSectorRecord;
    return std::array{ConfigField<R>{"id", &R::id}, ConfigField<R>{"name", &R::name},
                      ConfigField<R>{"awardType", &R::awardType}, ConfigField<R>{"awardNum", &R::awardNum}};
  }
};

// An interface text or image path by key, one column per language.
template <class Self, class Base>
struct LanguageRecord : NamedConfigRecord<Self, Base> {
  std::string key;
  std::string Unspecified;
  std::string ChineseSimplified;
  std::string ChineseTraditional;
  std::string English;

  static constexpr auto Fields() {
    using R = LanguageRecord;
    return std::array{ConfigField<R>{"key", &R::key}, ConfigField<R>{"Unspecified", &R::Unspecified},
                      ConfigField<R>{"ChineseSimplified", &R::ChineseSimplified},
                      ConfigField<R>{"ChineseTraditional", &R::ChineseTraditional},
                      ConfigField<R>{"English", &R::English}};
  }
};

struct balls final : ShopItemRecord<balls, GameConfigDataBase> {};
struct skys final : ShopItemRecord<skys, GameConfigDataBase> {};
struct Turntable final : WheelSectorRecord<Turntable, GameConfigDataBase> {};
struct LanguageConfig final : LanguageRecord<LanguageConfig, GameConfigDataBase> {};

struct balls_Water final : ShopItemRecord<balls_Water, GameConfigDataBase_Water> {};
struct skys_Water final : ShopItemRecord<skys_Water, GameConfigDataBase_Water> {};
struct Turntable_Water final : WheelSectorRecord<Turntable_Water, GameConfigDataBase_Water> {};
struct LanguageConfig_Water final : LanguageRecord<LanguageConfig_Water, GameConfigDataBase_Water> {};

struct balls_Tessel final : ShopItemRecord<balls_Tessel, GameConfigDataBase_Tessel> {};
struct skys_Tessel final : ShopItemRecord<skys_Tessel, GameConfigDataBase_Tessel> {};
struct Turntable_Tessel final : WheelSectorRecord<Turntable_Tessel, GameConfigDataBase_Tessel> {};
struct LanguageConfig_Tessel final : LanguageRecord<LanguageConfig_Tessel, GameConfigDataBase_Tessel> {};
