/*
 * Turns the JSON recipes and tables of an art folder into a list of image jobs, each with a
 * function that draws it later. The Planner constructor loads palette, symbols and templates; Plan
 * then walks sprites, balls, labels and skies, and their images all pass through AddImage. Sizes,
 * size expressions and template variables are settled while planning, but a sprite's layers are
 * read only when its job runs. Those jobs share one Library, so it must be complete, and stay
 * unchanged, once they start.
 */
#include "art_book.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "colors.h"
#include "common/csv_read.h"
#include "common/file_out.h"
#include "layer_reader.h"
#include "recipe_json.h"
#include "size_expr.h"
#include "sky_layers.h"
#include "sphere_wrap.h"

namespace spritegen {
namespace {

// The scope is held by pointer so that its address survives moving the set into the map; the
// scopes of derived sets point at it.
struct SpriteSet {
  std::string prefix;
  std::unique_ptr<ColorScope> colors;
};

// What building a sprite's layers needs; shared by the jobs, which build on the render threads.
struct Library {
  // Not owned: the caller's font must outlive the jobs, which use it when they render.
  const Font* font;
  std::map<std::string, Json> symbols;
  std::map<std::string, SpriteSet> sets;
};

// May be destroyed before the jobs run, because they hold the Library through a shared_ptr and
// copy or share whatever else they need.
class Planner {
 public:
  Planner(const std::string& dir, const Font& font) : dir_(dir), lib_(std::make_shared<Library>()) {
    lib_->font = &font;
    LoadPalette();
    const Json symbols = LoadRecipe("symbols.json");
    CheckKeys(symbols, {"symbols", "templates"}, "symbols.json");
    // These copies need names: value() returns a temporary, and items() only refers to the object
    // it walks.
    const Json symbol_list = symbols.value("symbols", Json::object());
    const Json template_list = symbols.value("templates", Json::object());
    for (const auto& [name, layers] : symbol_list.items()) lib_->symbols[name] = layers;
    for (const auto& [name, t] : template_list.items()) {
      CheckKeys(t, {"size", "layers"}, "symbols.json: template " + name);
      templates_[name] = t;
    }
  }

  // Works once per Planner, since the jobs are moved out.
  std::vector<SpriteJob> Plan() {
    PlanSprites();
    PlanBalls();
    PlanLabels();
    PlanSkies();
    return std::move(jobs_);
  }
  // Every file the plan read, for the build's dependency list.
  const std::vector<std::string>& Inputs() const { return inputs_; }

 private:
  void LoadPalette() {
    const Json palette = LoadRecipe("palette.json");
    CheckKeys(palette, {"sets", "default_sets"}, "palette.json");
    palette_ = Need(palette, "sets", "palette.json");
    for (const auto& [name, set] : palette_.items()) DefineSet(name, 0);
    for (const auto& name : Need(palette, "default_sets", "palette.json")) default_sets_.push_back(String(name, "palette.json: default_sets"));
  }

  // Creates a set on first request, and its base before it, so palette.json may list them in
  // either order. A set enters the map only once its base is done, so a circle never finds itself
  // there and runs into the depth limit: with a and b based on each other, the calls go a, b, a,
  // b, a and fail at b with depth 5.
  SpriteSet& DefineSet(const std::string& name, int depth) {
    if (auto it = lib_->sets.find(name); it != lib_->sets.end()) return it->second;
    const std::string where = "palette.json: sets." + name;
    if (!palette_.contains(name)) Fail(where, "no such set");
    if (depth > 4) Fail(where, "sets inherit in a circle");
    const Json& set = palette_.at(name);
    CheckKeys(set, {"prefix", "base", "colors"}, where);
    const ColorScope* parent = set.contains("base") ? DefineSet(String(set.at("base"), where), depth + 1).colors.get() : nullptr;
    SpriteSet s{String(Need(set, "prefix", where), where + ".prefix"), std::make_unique<ColorScope>(parent)};
    if (set.contains("colors")) s.colors->Define(set.at("colors"), where + ".colors");
    return lib_->sets.emplace(name, std::move(s)).first->second;
  }

  // An absent "sets" means the defaults; an empty list means no sets, hence no image.
  std::vector<std::string> SetsOf(const Json& entry, const std::string& where) const {
    if (!entry.contains("sets")) return default_sets_;
    std::vector<std::string> out;
    for (const auto& s : entry.at("sets")) {
      out.push_back(String(s, where + ".sets"));
      if (!lib_->sets.count(out.back())) Fail(where, "unknown set \"" + out.back() + "\"");
    }
    return out;
  }

  // Replaces a string that starts with "$", taking all the rest as the name; "$" alone and "Hi
  // $name" stay as they are. The value goes in with its own JSON type, so a variable can supply a
  // list as well as a text, and it isn't searched for further variables.
  static Json Substitute(const Json& value, const Json& vars, const std::string& where) {
    if (value.is_string()) {
      const auto& s = value.get_ref<const std::string&>();
      if (s.size() > 1 && s[0] == '$') {
        if (!vars.contains(s.substr(1))) Fail(where, "template needs a value for \"" + s + "\"");
        return vars.at(s.substr(1));
      }
      return value;
    }
    if (value.is_array() || value.is_object()) {
      Json out = value;
      for (auto& [key, item] : out.items()) item = Substitute(item, vars, where);
      return out;
    }
    return value;
  }

  // The layers of an entry made for one set, and the size they are drawn at.
  struct Drawing {
    int width = 0, height = 0;
    std::function<std::vector<Layer>()> layers;
    std::vector<uint8_t> Paint() const {
      Canvas canvas(width, height);
      for (const auto& layer : layers()) canvas.Paint(layer);
      return canvas.ToRgba8();
    }
  };

  // Checks the size and the template now and leaves reading the layers to the returned function.
  // That function captures copies, apart from the shared Library, so it can outlive the entry.
  Drawing Draw(const Json& entry, const std::string& set_name, const std::string& where) const {
    // Size expressions are resolved before the vars go in, so a label text never reads as one.
    Json layers;
    Vec2 wh;
    if (entry.contains("template")) {
      const std::string name = String(entry.at("template"), where + ".template");
      auto t = templates_.find(name);
      if (t == templates_.end()) Fail(where, "unknown template \"" + name + "\"");
      // An entry's own size beats the template's, and the size expressions follow it; AddSkin
      // relies on this to get a square.
      wh = Point(entry.contains("size") ? entry.at("size") : Need(t->second, "size", "template " + name), where + ".size");
      layers = Substitute(ResolveSizeExpressions(Need(t->second, "layers", "template " + name), wh.x, wh.y, where),
                          entry.value("vars", Json::object()), where + " (template " + name + ")");
    } else {
      wh = Point(Need(entry, "size", where), where + ".size");
      layers = ResolveSizeExpressions(Need(entry, "layers", where), wh.x, wh.y, where);
    }
    const Json colors = entry.value("colors", Json::object());
    return {static_cast<int>(wh.x), static_cast<int>(wh.y), [lib = lib_, set_name, colors, layers, wh, where] {
              // The entry's colours go in a child of the set's scope, so an entry can redefine a
              // name for itself alone.
              ColorScope scope(lib->sets.at(set_name).colors.get());
              scope.Define(colors, where + ".colors");
              LayerContext ctx{&lib->symbols, lib->font, &scope, {}, Box::FromXYWH(0, 0, wh.x, wh.y), std::nullopt, 0};
              std::vector<Layer> out;
              ReadLayers(layers, ctx, where + " [" + set_name + "]", out);
              return out;
            }};
  }

  // The one place that adds jobs. Both sides must be 1 to 4096, and a path may be used once across
  // sprites, balls, labels and skies together.
  void AddImage(const std::string& path, int width, int height, std::function<std::vector<uint8_t>()> render,
                const std::string& where) {
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) Fail(where, "size out of range");
    if (!content_tools::IsContainedPath(path)) Fail(where, "path \"" + path + "\" leaves the resource folder");
    if (!paths_.insert(path).second) Fail(where, "a second sprite at " + path);
    jobs_.push_back({path, width, height, std::move(render)});
  }

  // One sprite entry made for one set.
  void AddJob(const Json& entry, const std::string& set_name, const std::string& path, const std::string& where) {
    Drawing d = Draw(entry, set_name, where);
    // The prefix gives the same entry a different path per set; two sets with equal prefixes would
    // clash in AddImage.
    AddImage(lib_->sets.at(set_name).prefix + path, d.width, d.height, [d] { return d.Paint(); }, where);
  }

  // A ball's texture: its look drawn as a square and wrapped round the sphere.
  void AddSkin(const Json& entry, const std::string& set_name, const std::string& path, Vec2 size, const std::string& where) {
    // A size of [512, 256] draws the look at 256 x 256 and wraps it to 512 x 256. Unlike AddJob,
    // no set prefix is added, so the caller passes the full path.
    Json square = entry;
    square["size"] = {size.y, size.y};
    Drawing d = Draw(square, set_name, where);
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    AddImage(path, w, h, [d, w, h] { return WrapOnSphere(d.Paint(), d.height, w, h); }, where);
  }

  void PlanSprites() {
    const Json file = LoadRecipe("sprites.json");
    CheckKeys(file, {"sprites"}, "sprites.json");
    const Json& list = Need(file, "sprites", "sprites.json");
    for (size_t i = 0; i < list.size(); ++i) {
      const Json& e = list[i];
      const std::string path = String(Need(e, "path", "sprites.json: sprites[" + std::to_string(i) + "]"), "path");
      const std::string where = "sprites.json: " + path;
      CheckKeys(e, {"path", "size", "sets", "colors", "layers", "template", "vars"}, where);
      for (const auto& set : SetsOf(e, where)) AddJob(e, set, path, where);
    }
  }

  // Going through here or LoadTable is what puts a file on the dependency list; one opened
  // directly would be missed.
  Json LoadRecipe(const std::string& name) {
    inputs_.push_back(dir_ + "/" + name);
    return LoadJsonFile(inputs_.back());
  }

  content_tools::CsvTable LoadTable(const Json& tables, const std::string& set, const std::string& where) {
    inputs_.push_back(dir_ + "/" + String(tables.at(set), where + ".tables." + set));
    return content_tools::LoadCsvTable(inputs_.back());
  }

  // One icon per row of each set's balls table; a row without a look of its own gets one
  // picked from its name, so a new row never lacks an icon.
  void PlanBalls() {
    const Json file = LoadRecipe("balls.json");
    const std::string where = "balls.json";
    CheckKeys(file, {"template", "folder", "empty", "tables", "looks", "fallback", "skins"}, where);
    const Json skins = file.value("skins", Json::object());
    if (!skins.empty()) CheckKeys(skins, {"template", "size", "folders"}, where + ".skins");
    const std::string folder = String(Need(file, "folder", where), where + ".folder");
    const Json& looks = Need(file, "looks", where);
    const Json& fallback = Need(file, "fallback", where);
    const Json& patterns = Need(fallback, "patterns", where + ".fallback");
    const Json& palettes = Need(fallback, "colors", where + ".fallback");
    if (patterns.empty() || palettes.empty()) Fail(where + ".fallback", "needs patterns and colors");
    const Json& empty = Need(file, "empty", where);
    CheckKeys(empty, {"name", "template"}, where + ".empty");
    const Json& tables = Need(file, "tables", where);
    for (const auto& [set, path] : tables.items()) {
      if (!lib_->sets.count(set)) Fail(where, "unknown set \"" + set + "\"");
      const auto table = LoadTable(tables, set, where);
      const size_t column = table.Column("name");
      for (const auto& row : table.rows) {
        // Rows that are too short or have no name get no icon. A name that comes twice in one
        // table fails in AddImage.
        if (column >= row.size() || row[column].empty()) continue;
        const std::string& name = row[column];
        const std::string w = where + ": " + name;
        Json look;
        if (looks.contains(name)) {
          look = looks.at(name);
        } else {
          const uint32_t h = NameHash(name);
          // Dividing by 7 loosens the two choices from each other: with equally long lists, h
          // alone would tie each pattern to one palette. For h = 100 and four of both, pattern 100
          // % 4 = 0 goes with palette 14 % 4 = 2. Changing the length of either list reassigns
          // looks.
          look = {{"pattern", patterns[h % patterns.size()]}, {"colors", palettes[(h / 7) % palettes.size()]}};
        }
        CheckKeys(look, {"pattern", "colors"}, w);
        Json entry{{"template", Need(file, "template", where)},
                   {"vars", {{"pattern", Need(look, "pattern", w)}}},
                   {"colors", look.value("colors", Json::object())}};
        AddJob(entry, set, folder + name, w);
        // Only sets listed under folders get skins. The entry is reused with another template, so
        // pattern and colours match the icon.
        if (!skins.empty() && Need(skins, "folders", where + ".skins").contains(set)) {
          entry["template"] = Need(skins, "template", where + ".skins");
          const std::string skin_folder = String(skins.at("folders").at(set), where + ".skins.folders." + set);
          AddSkin(entry, set, skin_folder + name, Point(Need(skins, "size", where + ".skins"), where + ".skins.size"),
                  w + " (skin)");
        }
      }
      // This entry has no vars, so its template must not ask for any.
      AddJob(Json{{"template", Need(empty, "template", where + ".empty")}}, set,
             folder + String(Need(empty, "name", where + ".empty"), where + ".empty.name"), where + ".empty");
    }
  }

  static uint32_t NameHash(const std::string& s) {  // FNV-1a: stable across runs and platforms
    // Unsigned overflow wraps, which the hash relies on. A change here would give fallback balls
    // other looks.
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
  }

  // One image per distinct value of each set's LanguageConfig table: the value is the image's
  // path below the image folder and its last segment is the text drawn. An image that keys of
  // different styles share takes the largest of those styles (shrinking keeps it crisp).
  void PlanLabels() {
    const Json file = LoadRecipe("labels.json");
    const std::string where = "labels.json";
    CheckKeys(file, {"tables", "languages", "styles", "default_style"}, where);
    const Json& styles = Need(file, "styles", where);
    const std::string fallback = String(Need(file, "default_style", where), where + ".default_style");
    const Json& tables = Need(file, "tables", where);
    for (const auto& [set, path] : tables.items()) {
      if (!lib_->sets.count(set)) Fail(where, "unknown set \"" + set + "\"");
      const auto table = LoadTable(tables, set, where);
      const size_t key_column = table.Column("key");
      std::vector<std::string> order;                                   // values, first use first
      std::map<std::string, std::pair<std::string, std::string>> uses;  // value -> (key, style)
      for (const auto& language : Need(file, "languages", where)) {
        const size_t column = table.Column(String(language, where + ".languages"));
        for (const auto& row : table.rows) {
          // An empty cell adds no image for that language.
          if (column >= row.size() || row[column].empty() || key_column >= row.size()) continue;
          const std::string& key = row[key_column];
          const std::string style = styles.contains(key) ? String(styles.at(key), where + ".styles." + key) : fallback;
          // emplace leaves an existing entry alone, so the first use stays unless a later style is
          // strictly larger: 300 x 50 (15000) replaces 200 x 40 (8000), while an equal area
          // changes nothing. The key changes along with the style, so errors name the key that
          // chose it.
          auto [it, fresh] = uses.emplace(row[column], std::make_pair(key, style));
          if (fresh) order.push_back(row[column]);
          else if (TemplateArea(style, where) > TemplateArea(it->second.second, where)) it->second = {key, style};
        }
      }
      // Following order rather than the map keeps the jobs in order of first use instead of sorted
      // by value.
      for (const auto& value : order) {
        const auto& [key, style] = uses.at(value);
        // Without a slash rfind gives npos, and npos + 1 is 0, so the whole value is the text;
        // "menu/Play" gives "Play".
        Json entry{{"template", style}, {"vars", {{"text", value.substr(value.rfind('/') + 1)}}}};
        AddJob(entry, set, value, where + ": " + table.path + ": " + key);
      }
    }
  }

  // The picture layer of each sky material; a missing skies.json means no skies.
  void PlanSkies() {
    if (!std::filesystem::exists(dir_ + "/skies.json")) return;
    const Json file = LoadRecipe("skies.json");
    const std::string where = "skies.json";
    CheckKeys(file, {"folder", "size", "colors", "skies"}, where);
    const std::string folder = String(Need(file, "folder", where), where + ".folder");
    const Vec2 size = Point(Need(file, "size", where), where + ".size");
    ColorScope colors;  // the layers resolve their colours as they are read
    colors.Define(file.value("colors", Json::object()), where + ".colors");
    for (const auto& [name, layers] : Need(file, "skies", where).items()) {
      const std::string w = where + ": " + name;
      // Read during planning, unlike a sprite's layers. The shared_ptr keeps them alive in the job
      // and lets copies of the function share them.
      auto painted = std::make_shared<const std::vector<SkyLayer>>(ReadSkyLayers(layers, colors, w));
      const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
      AddImage(folder + name, width, height, [painted, width, height] { return PaintSky(*painted, width, height); }, w);
    }
  }

  // The template's own size is the one a label is drawn at, since label entries carry no size.
  float TemplateArea(const std::string& name, const std::string& where) const {
    auto t = templates_.find(name);
    if (t == templates_.end()) Fail(where, "unknown template \"" + name + "\"");
    const Vec2 size = Point(Need(t->second, "size", "template " + name), "template " + name + ".size");
    return size.x * size.y;
  }

  std::string dir_;
  std::shared_ptr<Library> lib_;
  Json palette_;
  std::vector<std::string> default_sets_;
  std::map<std::string, Json> templates_;
  std::set<std::string> paths_;
  std::vector<std::string> inputs_;
  std::vector<SpriteJob> jobs_;
};

}  // namespace

SpritePlan PlanSprites(const std::string& art_dir, const Font& font) {
  Planner planner(art_dir, font);
  SpritePlan plan;
  plan.jobs = planner.Plan();
  // Must follow Plan(), which adds the files it reads to the list.
  plan.inputs = planner.Inputs();
  return plan;
}

}  // namespace spritegen
