// The config tables of one game mode: each table file is read at its first use, bound
// to records and kept for the whole process (later changes of the file are not seen).
// Each mode has its own cache; a file that fails to load is not cached, so the next
// use tries again. The tables of mode M are read from M's resource prefix + its table
// folder ("Tessel/" + "Excels_Tessel/" + "balls").
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/type_name.h"
#include "services/config/config_record.h"
#include "services/config/config_table_loader.h"
#include "services/mode/mode_traits.h"

template <class M>
class GameConfigDataBaseT : public ConfigRecord {
 public:
  // Every record of the file, in file order. An empty name means T's own file name
  // (`balls`, `skys_Water`, ...). Cheap once loaded: only the references are copied.
  template <class T>
  static std::vector<std::shared_ptr<const T>> GetConfigDatas(std::string fileName = {}) {
    const KeyedRecords& table = Table<T>(fileName);
    std::vector<std::shared_ptr<const T>> records;
    records.reserve(table.size());
    for (const auto& record : table.InOrder()) records.push_back(std::static_pointer_cast<const T>(record));
    return records;
  }

  // The record whose id or key reads `key`; throws ConfigError("no this config") when
  // there is none.
  template <class T>
  static std::shared_ptr<const T> GetConfigData(const std::string& key, std::string fileName = {}) {
    const KeyedRecords& table = Table<T>(fileName);
    rb::log::Infof("test  (", key, ")", table.size());
    auto record = table.Find(key);
    if (!record) throw ConfigError("no this config");
    return std::static_pointer_cast<const T>(record);
  }

  // Reads, binds and caches one file, replacing what was cached under its name.
  template <class T>
  static void ReadConfigData(std::string fileName = {}) {
    if (fileName.empty()) fileName = T().getFilePath();
    const std::string path = std::string(M::kResourcePrefix) + std::string(M::kTableFolder) + fileName;
    dataDic.insert_or_assign(fileName, LoadConfigTable<T>(path));
  }

 private:
  template <class T>
  static const KeyedRecords& Table(std::string& fileName) {
    if (fileName.empty()) fileName = T().getFilePath();
    auto it = dataDic.find(fileName);
    if (it == dataDic.end()) {
      ReadConfigData<T>(fileName);
      it = dataDic.find(fileName);
    }
    // One file name binds one record type; reading it as another would misread memory.
    if (it->second.recordType() != typeid(T)) {
      throw ConfigError(fileName + " holds " + rb::ShortTypeName(it->second.recordType()) + " records, not " +
                        rb::ShortTypeName<T>());
    }
    return it->second;
  }

  // File name -> its records.
  static inline std::map<std::string, KeyedRecords> dataDic;
};

using GameConfigDataBase = GameConfigDataBaseT<DidUdivMode>;
using GameConfigDataBase_Water = GameConfigDataBaseT<VozedOvudMode>;
using GameConfigDataBase_Tessel = GameConfigDataBaseT<TesselMode>;
