/*
 * Turns JSON scene and template files into trees of game objects. LoadSceneFile and LoadTemplate
 * parse a file, then BuildScene or BuildTemplate passes the document to BuildNode, which creates
 * objects recursively and fills the plain fields of their components through ReadVisitor.
 * References wait in a BuildContext until the whole file is built, then RefVisitor resolves them
 * by path. Everything is built in the template scene: templates stay there for cloning, found
 * again through a cache, while scene roots move to their target scene at the end. Bad data raises
 * a DataError that starts with the file's label; LoadTemplate logs it and returns nullptr.
 */
#include "platform/scene/scene_file.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace rb {
namespace {

using nlohmann::json;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as empty text, which ParseFile then reports as a syntax
  // error because empty text is not valid JSON.
  if (!in) return {};
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

json ParseFile(const std::string& path, const std::string& label) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw DataError(label + ": file not found");
  try {
    return json::parse(ReadFile(path));
  } catch (const json::exception& e) {
    throw DataError(label + ": syntax error: " + e.what());
  }
}

// Reads the plain fields of one component from its JSON object.
class ReadVisitor final : public FieldVisitor {
 public:
  ReadVisitor(const json& obj, std::string where) : obj_(obj), where_(std::move(where)) {}

  void Field(const char* n, bool& v) override {
    if (auto* j = Take(n)) v = Expect(*j, j->is_boolean(), n, "true or false").get<bool>();
  }
  void Field(const char* n, int& v) override {
    // The JSON type decides, not the value: 3.0 is refused here because it is stored as a float,
    // while the float overload below takes both 3 and 3.0.
    if (auto* j = Take(n)) v = Expect(*j, j->is_number_integer(), n, "an integer").get<int>();
  }
  void Field(const char* n, float& v) override {
    if (auto* j = Take(n)) v = Expect(*j, j->is_number(), n, "a number").get<float>();
  }
  void Field(const char* n, std::string& v) override {
    if (auto* j = Take(n)) v = Expect(*j, j->is_string(), n, "a text").get<std::string>();
  }
  void Field(const char* n, Vec2& v) override {
    if (auto* j = Take(n)) {
      auto a = Numbers(*j, n, 2, 2);
      v = {a[0], a[1]};
    }
  }
  void Field(const char* n, Vec3& v) override {
    if (auto* j = Take(n)) {
      auto a = Numbers(*j, n, 3, 3);
      v = {a[0], a[1], a[2]};
    }
  }
  void Field(const char* n, Color& v) override {
    if (auto* j = Take(n)) v = ReadColor(*j, n);
  }
  void Field(const char* n, std::vector<int>& v) override {
    if (auto* j = Take(n)) {
      Expect(*j, j->is_array(), n, "a list of integers");
      v.clear();
      for (auto& e : *j) v.push_back(Expect(e, e.is_number_integer(), n, "a list of integers").get<int>());
    }
  }
  void Field(const char* n, std::vector<float>& v) override {
    if (auto* j = Take(n)) v = Numbers(*j, n, 0, SIZE_MAX);
  }
  void Field(const char* n, std::vector<std::string>& v) override {
    if (auto* j = Take(n)) {
      Expect(*j, j->is_array(), n, "a list of texts");
      v.clear();
      for (auto& e : *j) v.push_back(Expect(e, e.is_string(), n, "a list of texts").get<std::string>());
    }
  }
  void Field(const char* n, std::vector<Vec3>& v) override {
    if (auto* j = Take(n)) {
      Expect(*j, j->is_array(), n, "a list of [x, y, z]");
      v.clear();
      for (auto& e : *j) {
        auto a = Numbers(e, n, 3, 3);
        v.emplace_back(a[0], a[1], a[2]);
      }
    }
  }
  // References are resolved in a second pass, once the whole file is built.
  void Field(const char* n, RefField&) override {
    // Only the type is checked here and the result is dropped. Taking the name still matters,
    // since CheckAllUsed would otherwise report the reference as an unknown field.
    if (auto* j = Take(n)) Expect(*j, j->is_string() || j->is_null(), n, "an object path");
  }
  void Field(const char* n, std::vector<RefField*>&) override {
    if (auto* j = Take(n)) Expect(*j, j->is_array(), n, "a list of object paths");
  }
  // Asked by the reference list template of FieldVisitor before it visits the list. A value that
  // is not an array keeps the current size, and the Field call that follows reports it.
  size_t RefListSize(const char* n, size_t current) override {
    auto it = obj_.find(n);
    return it != obj_.end() && it->is_array() ? it->size() : current;
  }

  // Every member must be a field of the component (catches typos in data files).
  void CheckAllUsed() const {
    // Meaningful only after the component's Fields() has run with this visitor, because that call
    // fills used_. The "type" member is exempt as BuildNode reads it, not the component.
    for (auto& [key, value] : obj_.items()) {
      if (key != "type" && !used_.count(key)) {
        throw DataError(where_ + ": no field '" + key + "'");
      }
    }
  }

 private:
  // Records the name even when the file lacks it. A missing member gives nullptr, and the Field
  // overloads then leave the value the component already had.
  const json* Take(const char* name) {
    used_.insert(name);
    auto it = obj_.find(name);
    return it == obj_.end() ? nullptr : &*it;
  }
  const json& Expect(const json& j, bool ok, const char* name, const char* what) const {
    if (!ok) throw DataError(where_ + ": field '" + name + "' expects " + what + ", got " + j.dump());
    return j;
  }
  // Accepts between min and max entries, both included. Equal bounds put the count in the message:
  // 3 and 3 give "a list of 3 numbers", while 3 and 4 give just "a list of numbers".
  std::vector<float> Numbers(const json& j, const char* name, size_t min, size_t max) const {
    bool ok = j.is_array() && j.size() >= min && j.size() <= max;
    if (ok) {
      for (auto& e : j) ok = ok && e.is_number();
    }
    std::string what = min == max ? "a list of " + std::to_string(min) + " numbers" : "a list of numbers";
    Expect(j, ok, name, what.c_str());
    std::vector<float> out;
    for (auto& e : j) out.push_back(e.get<float>());
    return out;
  }
  Color ReadColor(const json& j, const char* name) const {
    if (auto colour = ParseColor(j)) return *colour;
    // Anything but a string is reported the way other number lists are.
    if (!j.is_string()) Numbers(j, name, 3, 4);
    // Reached only by strings that ParseColor refused, since Numbers has thrown for everything
    // else. Expect throws here too, so the return below just completes the function.
    Expect(j, false, name, "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])");
    return {};
  }

  const json& obj_;
  std::string where_;
  std::set<std::string> used_;
};

// Second pass: points reference fields at objects of the same file by path.
class RefVisitor final : public RefFieldVisitor {
 public:
  using Resolve = std::function<GameObject*(const std::string&)>;
  RefVisitor(const json& obj, std::string where, Resolve resolve)
      : obj_(obj), where_(std::move(where)), resolve_(std::move(resolve)) {}
  void Field(const char* n, RefField& ref) override {
    auto it = obj_.find(n);
    // An absent or null reference leaves the field untouched. Any other value is a string by now,
    // because ReadVisitor checked this same object in the first pass.
    if (it == obj_.end() || it->is_null()) return;
    Point(ref, it->get<std::string>(), n);
  }
  void Field(const char* n, std::vector<RefField*>& refs) override {
    auto it = obj_.find(n);
    if (it == obj_.end()) return;
    // The list was resized to the array's length through RefListSize, so entries pair up by index.
    // Unlike a single reference, an entry of a list may not be null.
    for (size_t i = 0; i < refs.size() && i < it->size(); ++i) {
      if (!(*it)[i].is_string()) throw DataError(where_ + ": field '" + n + "' expects object paths");
      Point(*refs[i], (*it)[i].get<std::string>(), n);
    }
  }
  size_t RefListSize(const char* n, size_t current) override {
    auto it = obj_.find(n);
    return it != obj_.end() && it->is_array() ? it->size() : current;
  }

 private:
  void Point(RefField& ref, const std::string& path, const char* name) {
    GameObject* target = resolve_(path);
    if (!target) throw DataError(where_ + ": field '" + name + "': no object at '" + path + "'");
    if (!ref.Set(target)) {
      throw DataError(where_ + ": field '" + name + "': object '" + path + "' lacks the component");
    }
  }
  const json& obj_;
  std::string where_;
  Resolve resolve_;
};

// A component whose references are still to be resolved. Neither pointer owns anything: `fields`
// points into the parsed document, which must stay alive and unchanged until ResolveRefs has run.
struct PendingRefs {
  Component* component;
  const json* fields;
  std::string where;
};

// Shared by the whole recursion of one file, so references from every depth end up in a single
// list.
struct BuildContext {
  std::string label;
  std::vector<PendingRefs> refs;
};

// Returns the fallback only when the key is absent; a present but malformed value throws.
// BuildNode passes the current position and scale, so a cloned template keeps its own unless the
// node overrides them.
Vec3 ReadVec3(const json& node, const char* key, Vec3 fallback, const std::string& where) {
  auto it = node.find(key);
  if (it == node.end()) return fallback;
  if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
      !(*it)[2].is_number()) {
    throw DataError(where + ": '" + key + "' expects [x, y, z]");
  }
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// The complete set of members a node may have. A new one must be added here as well as read in
// BuildNode, or files using it are rejected.
const std::set<std::string> kNodeKeys = {"name", "tag", "active", "layer", "position", "rotation",
                                         "scale", "components", "children", "template"};

// Builds one node and then its children, depth first. The path serves error messages: parentPath
// "Canvas" and name "Title" in Scenes/Menu.json give "Scenes/Menu.json: Canvas/Title". Components
// and children listed beside a "template" are added to those the clone brings along.
GameObject* BuildNode(const json& node, Transform* parent, Scene* holding, BuildContext& ctx,
                      const std::string& parentPath) {
  if (!node.is_object()) throw DataError(ctx.label + ": " + parentPath + ": an object must be a JSON object");
  if (node.contains("name") && !node["name"].is_string()) {
    throw DataError(ctx.label + ": " + parentPath + ": 'name' expects a text");
  }
  std::string name = node.value("name", "GameObject");
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  std::string where = ctx.label + ": " + path;
  for (auto& [key, value] : node.items()) {
    if (!kNodeKeys.count(key)) throw DataError(where + ": unknown member '" + key + "'");
  }
  GameObject* go = nullptr;
  if (auto t = node.find("template"); t != node.end()) {
    if (!t->is_string()) throw DataError(where + ": 'template' expects a resource path");
    // May parse and build another file before this one continues. LoadTemplate logs the inner
    // cause and returns nullptr, and the throw below then makes the outer file fail too.
    const GameObject* original = LoadTemplate(t->get<std::string>());
    if (!original) throw DataError(where + ": template '" + t->get<std::string>() + "' could not be loaded");
    go = World::Get().Clone(original, parent, nullptr, nullptr, holding);
    // Without an explicit name the clone keeps the one it has; the default in `name` is then used
    // only for error paths.
    if (node.contains("name")) go->setName(name);
  } else {
    go = World::Get().NewObject(name, parent, holding);
  }
  if (auto it = node.find("tag"); it != node.end()) {
    if (!it->is_string()) throw DataError(where + ": 'tag' expects a text");
    go->setTag(it->get<std::string>());
  }
  if (auto it = node.find("layer"); it != node.end()) {
    if (!it->is_number_integer()) throw DataError(where + ": 'layer' expects an integer");
    go->setLayer(it->get<int>());
  }
  if (auto it = node.find("active"); it != node.end()) {
    if (!it->is_boolean()) throw DataError(where + ": 'active' expects true or false");
    go->SetActive(it->get<bool>());
  }
  Transform& tr = go->transform();
  tr.setLocalPosition(ReadVec3(node, "position", tr.localPosition(), where));
  // Tested first because the fallback is zero, which would wipe out the rotation of a cloned
  // template.
  if (node.contains("rotation")) tr.setLocalEulerAngles(ReadVec3(node, "rotation", Vec3(0), where));
  tr.setLocalScale(ReadVec3(node, "scale", tr.localScale(), where));
  if (auto comps = node.find("components"); comps != node.end()) {
    if (!comps->is_array()) throw DataError(where + ": 'components' expects a list");
    for (auto& c : *comps) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        throw DataError(where + ": every component needs a \"type\"");
      }
      std::string type = c["type"].get<std::string>();
      auto component = ComponentRegistry::Create(type);
      if (!component) throw DataError(where + ": component '" + type + "' is not a known component class");
      ReadVisitor reader(c, where + ": " + type);
      // Fields are filled while the local unique_ptr still owns the component, so a throw here
      // frees it before it joins the object.
      component->Fields(reader);
      reader.CheckAllUsed();
      // Must come before the move on the next line, which leaves `component` empty.
      ctx.refs.push_back({component.get(), &c, where + ": " + type});
      go->AddComponent(std::move(component));
    }
  }
  if (auto kids = node.find("children"); kids != node.end()) {
    if (!kids->is_array()) throw DataError(where + ": 'children' expects a list");
    for (auto& child : *kids) BuildNode(child, &go->transform(), holding, ctx, path);
  }
  return go;
}

// Runs after the last BuildNode, so a reference may point to an object that appears later in the
// file.
void ResolveRefs(BuildContext& ctx, const RefVisitor::Resolve& resolve) {
  for (auto& p : ctx.refs) {
    RefVisitor v(*p.fields, p.where, resolve);
    p.component->Fields(v);
  }
}

// Inside a catch: a JSON value of a type no check above expected still names the file.
[[noreturn]] void RethrowAsDataError(const std::string& label) {
  // Works only while an exception is being handled, since it rethrows the current one to learn its
  // type. Whatever is not a json::exception passes through unchanged.
  try {
    throw;
  } catch (const json::exception& e) {
    throw DataError(label + ": " + e.what());
  }
}

std::map<std::string, Ref<GameObject>>& TemplateCache() {
  static std::map<std::string, Ref<GameObject>> cache;
  return cache;
}

// Destroys what a failed build left in `scene` past its first `count` roots, the
// object that failed part-way included.
void DropRootsPast(Scene* scene, size_t count) {
  while (scene->roots().size() > count) World::Get().DestroyNow(scene->roots().back().get());
}

}  // namespace

void BuildScene(const json& doc, const std::string& label, Scene* into) {
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    throw DataError(label + ": expects an object with an \"objects\" list");
  }
  World& world = World::Get();
  Scene* holding = world.templateScene();
  BuildContext ctx{label, {}};
  std::vector<GameObject*> roots;
  // Roots up to this count were there before and survive a failure. Those past it are dropped,
  // including templates first loaded during this build. The target scene is untouched until all
  // references are resolved.
  const size_t held = holding->roots().size();
  try {
    for (auto& node : doc["objects"]) roots.push_back(BuildNode(node, nullptr, holding, ctx, ""));
    ResolveRefs(ctx, [&](const std::string& path) -> GameObject* {
      // For "Canvas/UI_Main/Btn_skin" the root must be named "Canvas" and Find gets
      // "UI_Main/Btn_skin". Several roots may share a name, so the search goes on when the rest of
      // the path is missing under one.
      size_t slash = path.find('/');
      std::string first = path.substr(0, slash);
      for (GameObject* r : roots) {
        if (r->name() != first) continue;
        if (slash == std::string::npos) return r;
        if (Transform* t = r->transform().Find(path.substr(slash + 1))) return t->gameObject();
      }
      return nullptr;
    });
  } catch (...) {
    DropRootsPast(holding, held);
    RethrowAsDataError(label);
  }
  // Move into the scene; activation runs the creation hooks in file order.
  for (GameObject* r : roots) world.Adopt(r, into);
}

// Never returns false: a missing or faulty file leaves by exception, so callers must be ready for
// DataError.
bool LoadSceneFile(const std::string& name, Scene* into) {
  std::string label = "Scenes/" + name + ".json";
  json doc = ParseFile(paths::ContentRoot() + "/" + label, label);
  BuildScene(doc, label, into);
  return true;
}

const GameObject* BuildTemplate(const json& doc, const std::string& label) {
  World& world = World::Get();
  BuildContext ctx{label, {}};
  GameObject* root = nullptr;
  const size_t held = world.templateScene()->roots().size();
  try {
    root = BuildNode(doc, nullptr, world.templateScene(), ctx, "");
    ResolveRefs(ctx, [&](const std::string& path) -> GameObject* {
      // Paths start below the template's root, whereas in a scene the first segment names a root
      // object.
      Transform* t = root->transform().Find(path);
      return t ? t->gameObject() : nullptr;
    });
  } catch (...) {
    DropRootsPast(world.templateScene(), held);
    RethrowAsDataError(label);
  }
  return root;
}

const GameObject* LoadTemplate(const std::string& path) {
  auto& cache = TemplateCache();
  // An entry counts only while its reference still holds an object; otherwise the file is read and
  // built again.
  if (auto it = cache.find(path); it != cache.end() && it->second) return it->second.get();
  std::string label = "Resources/" + path + ".prefab.json";
  try {
    // "UI/Shop" becomes "Resources/UI/Shop.prefab.json". Two dots in a row are refused anywhere in
    // the path, even inside a name such as "a..b".
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) {
      throw DataError(label + ": not a resource path");
    }
    json doc = ParseFile(paths::ContentRoot() + "/" + label, label);
    const GameObject* t = BuildTemplate(doc, label);
    // Stored only after a complete build, so a failed template is tried again on the next request.
    // The cast is needed because the cache holds references to non-const objects.
    cache[path] = const_cast<GameObject*>(t);
    return t;
  } catch (const DataError& e) {
    log::Error(e.what());
    return nullptr;
  }
}

void ClearTemplates() {
  for (auto& [path, ref] : TemplateCache()) {
    // The objects go before the map is cleared, as its entries are what finds them. Entries that
    // no longer hold an object are skipped.
    if (ref) World::Get().DestroyNow(ref.get());
  }
  TemplateCache().clear();
}

std::optional<Color> ParseColor(const json& j) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    // Checking every character after '#' up front means std::stoi below cannot fail on a non-hex
    // digit.
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
      // Each pair of digits maps to 0..1: "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and
      // 0, with alpha 1 because there is no fourth pair.
      auto byte = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
      return Color{byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
  } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    for (auto& e : j) {
      if (!e.is_number()) return std::nullopt;
    }
    // List values are taken as they are, neither scaled nor clamped, so [255, 0, 0] yields a red
    // of 255 and not 1.
    return Color{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
  }
  return std::nullopt;
}

}  // namespace rb
