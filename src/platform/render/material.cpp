/*
 * Reads materials from JSON files and shares the parsed results. LoadMaterial finds the file,
 * ParseMaterial checks it field by field, and the result is cached as a const object that all its
 * users share. Bad content travels as a DataError naming the file and, where known, the field;
 * LoadMaterial logs it and returns nullptr.
 */
#include "platform/render/material.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/content/resources.h"
#include "platform/core/log.h"
#include "platform/scene/scene_file.h"

namespace rb {
namespace {

using nlohmann::json;

Color ReadColor(const json& j, const std::string& where) {
  if (auto colour = ParseColor(j)) return *colour;
  throw DataError(where + " expects a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), got " + j.dump());
}

template <class T>
T Read(const json& j, bool ok, const std::string& where, const char* expected) {
  // The type is checked before get, whose own json exception would slip past LoadMaterial's
  // handler for DataError.
  if (!ok) throw DataError(where + " expects " + expected + ", got " + j.dump());
  return j.get<T>();
}

std::vector<std::string> ReadFaces(const json& j, const std::string& where) {
  const char* expected = "a list of six texture paths";
  if (!j.is_array() || j.size() != 6) throw DataError(where + " expects " + std::string(expected) + ", got " + j.dump());
  std::vector<std::string> faces;
  for (auto& e : j) faces.push_back(Read<std::string>(e, e.is_string(), where, expected));
  return faces;
}

// A file that cannot be read gives an empty text, which the parser then reports as a syntax error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

// Visits the surface fields alone; the sky fields are set through ParseMaterial.
void Material::SurfaceFields(FieldVisitor& v) {
  v.Field("color", color);
  v.Field("texture", texture);
  v.Field("emission", emission);
  v.Field("transparent", transparent);
  v.Field("twoSided", twoSided);
}

Material ParseMaterial(const std::string& text, const std::string& label) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    throw DataError(label + ": syntax error: " + e.what());
  }
  if (!doc.is_object()) throw DataError(label + ": a material is a JSON object");
  // Fields the file leaves out keep the defaults of Material, while an unknown key is an error, so
  // a misspelt name does not pass unnoticed.
  Material m;
  for (auto& [key, value] : doc.items()) {
    const std::string where = label + ": field '" + key + "'";
    if (key == "color") m.color = ReadColor(value, where);
    else if (key == "emission") m.emission = ReadColor(value, where);
    else if (key == "skyTop") m.skyTop = ReadColor(value, where);
    else if (key == "skyHorizon") m.skyHorizon = ReadColor(value, where);
    else if (key == "skyBottom") m.skyBottom = ReadColor(value, where);
    else if (key == "texture") m.texture = Read<std::string>(value, value.is_string(), where, "a text");
    else if (key == "transparent") m.transparent = Read<bool>(value, value.is_boolean(), where, "true or false");
    else if (key == "twoSided") m.twoSided = Read<bool>(value, value.is_boolean(), where, "true or false");
    else if (key == "skyFaces") m.skyFaces = ReadFaces(value, where);
    else if (key == "skyTexture") m.skyTexture = Read<std::string>(value, value.is_string(), where, "a text");
    else throw DataError(label + ": no field '" + key + "'");
  }
  return m;
}

std::shared_ptr<const Material> LoadMaterial(const std::string& path) {
  auto file = resources::FindFile(path, {".mat.json"});
  if (!file) {
    log::Error("Resources/" + path + ".mat.json: material not found");
    return nullptr;
  }
  // Keyed by the file, so another content root never sees a stale entry.
  static std::map<std::string, std::shared_ptr<const Material>> cache;
  // Adds an empty entry on first use. Once filled it is returned as it is, so later edits to the
  // file are not picked up.
  auto& slot = cache[*file];
  if (!slot) {
    try {
      slot = std::make_shared<const Material>(ParseMaterial(ReadFile(*file), "Resources/" + path + ".mat.json"));
    } catch (const DataError& e) {
      log::Error(e.what());
      // Removes the empty entry, so the next request reads the file again. `slot` dangles from
      // here on, hence the immediate return.
      cache.erase(*file);
      return nullptr;
    }
  }
  return slot;
}

}  // namespace rb
