/*
 * Runs SettingMgr over the key-value preferences in a data folder of its own. Values written
 * through the manager are read back through rb::prefs, and the other way round, which shows that
 * both use the same names and the same store. Objects pass through as JSON text, and a failed
 * conversion surfaces as SettingException. A parameterised suite then covers the misuse messages
 * and which check comes first when several arguments are wrong.
 */
#include "settings/setting_store/setting_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/prefs/store_test_support.h"
#include "platform/scene/world.h"
#include "settings/setting_store/key_value_setting_helper.h"
#include "settings/setting_store/setting_exception.h"

namespace {

// The macro supplies the JSON conversions that SetObject and GetObject need, and the defaulted
// equality lets the tests compare whole objects.
struct Point {
  int x = 0;
  std::string label;
  bool operator==(const Point&) const = default;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Point, x, label)
};

class SettingMgrTest : public ::testing::Test {
 protected:
  // A destructor body runs before the members are destroyed, so the manager goes while dir_ still
  // exists.
  ~SettingMgrTest() override { rb::World::Get().Reset(); }  // before the data folder goes
  SettingMgr& settings() { return *SettingMgr::Instance(); }

  rb::test::TempDataDir dir_;
};

TEST_F(SettingMgrTest, IsCreatedOnFirstAccessWithTheKeyValueBackEnd) {
  settings().SetInt("volume", 3);
  EXPECT_EQ(rb::prefs::GetInt("volume"), 3);
  // This back end gives -1 in place of a number of settings, even right after one was stored.
  EXPECT_EQ(settings().Count(), -1);
  EXPECT_EQ(SettingMgr::Instance()->gameObject()->name(), "SettingMgr");
}

TEST_F(SettingMgrTest, ValuesLiveInTheKeyValueStoreUnderTheirNames) {
  SettingMgr& s = settings();
  EXPECT_EQ(s.GetString("missing"), "");
  EXPECT_EQ(s.GetString("missing", "d"), "d");
  EXPECT_EQ(s.GetInt("missing"), 0);
  EXPECT_EQ(s.GetInt("missing", 4), 4);
  EXPECT_EQ(s.GetFloat("missing", 0.5f), 0.5f);
  EXPECT_FALSE(s.GetBool("missing"));
  EXPECT_TRUE(s.GetBool("missing", true));

  // A bool is kept as the int 1 or 0 under the same name, so the two types can read each other's
  // values. The stored 0 below also wins over the default of true, which applies just to absent
  // names.
  s.SetBool("x", true);
  EXPECT_EQ(s.GetInt("x"), 1);
  s.SetInt("x", 0);
  EXPECT_FALSE(s.GetBool("x", true));
  s.SetFloat("f", 1.25f);
  s.SetString("s", "球");
  EXPECT_EQ(rb::prefs::GetFloat("f"), 1.25f);
  EXPECT_EQ(rb::prefs::GetString("s"), "球");

  // The result tells whether there was something to remove; an absent name is not an error.
  EXPECT_FALSE(s.RemoveSetting("missing"));
  EXPECT_TRUE(s.RemoveSetting("s"));
  EXPECT_FALSE(s.HasSetting("s"));
  EXPECT_TRUE(s.HasSetting("f"));
  s.RemoveAllSettings();
  EXPECT_FALSE(s.HasSetting("f"));
  EXPECT_TRUE(s.Load());
  EXPECT_TRUE(s.Save());
}

TEST_F(SettingMgrTest, ObjectsAreStoredAsJsonText) {
  SettingMgr& s = settings();
  s.SetObject("p", Point{3, "a\"b"});
  // The JSON library sorts object keys, so label comes before x although Point declares x first.
  EXPECT_EQ(rb::prefs::GetString("p"), R"({"label":"a\"b","x":3})");
  EXPECT_EQ(s.GetObject<Point>("p"), (Point{3, "a\"b"}));
  // The overload that takes a type description returns std::any holding exactly a Point. For an
  // absent name it returns an empty any, not a default Point, so callers must test has_value()
  // before casting.
  EXPECT_EQ(std::any_cast<Point>(s.GetObject(SettingObjectTypeOf<Point>(), "p")), (Point{3, "a\"b"}));
  EXPECT_EQ(s.GetObject<Point>("absent", Point{1, "d"}), (Point{1, "d"}));
  EXPECT_FALSE(s.GetObject(SettingObjectTypeOf<Point>(), "absent").has_value());

  // This is valid JSON but an array, so it fails in the conversion to Point and not in the parser.
  s.SetString("bad", "[1]");
  EXPECT_THROW(s.GetObject<Point>("bad"), SettingException);
}

// Found by fuzzing: a stored 1.1e34 read as an int was a cast out of range.
TEST_F(SettingMgrTest, AStoredNumberOutsideItsTypesRangeIsRefused) {
  SettingMgr& s = settings();
  // Fractions are cut towards zero before the range counts: -2147483648.5 becomes -2147483648 and
  // 2147483647.9 becomes 2147483647, both of which fit an int. The refused texts below start at
  // the first whole numbers outside, 2147483648 and -2147483649.
  s.SetString("n", "[1.5, -2147483648.5, 2147483647.9]");
  EXPECT_EQ(s.GetObject<std::vector<int>>("n"), (std::vector<int>{1, -2147483648, 2147483647}));
  for (const char* text : {"[1.1e34]", "[2147483648.0]", "[-2147483649.0]"}) {
    s.SetString("n", text);
    EXPECT_THROW(s.GetObject<std::vector<int>>("n"), SettingException) << text;
  }
  // 1e300 is far above the largest float, about 3.4e38, but fits a double, so the same text is
  // refused for one type and accepted for the other.
  s.SetString("m", R"({"a": 1e300})");
  EXPECT_THROW((s.GetObject<std::map<std::string, float>>("m")), SettingException);
  EXPECT_EQ((s.GetObject<std::map<std::string, double>>("m")), (std::map<std::string, double>{{"a", 1e300}}));
  // For an unsigned target -0.5 is cut to 0 and accepted, and 4294967295.5 is cut to the largest
  // value; 4294967296 is one too many.
  s.SetString("u", "[-0.5, 4294967295.5]");
  EXPECT_EQ(s.GetObject<std::vector<unsigned>>("u"), (std::vector<unsigned>{0, 4294967295u}));
  s.SetString("u", "[4294967296.0]");
  EXPECT_THROW(s.GetObject<std::vector<unsigned>>("u"), SettingException);
}

TEST_F(SettingMgrTest, GetAllSettingNamesIsNotSupported) {
  rb::test::LogCapture log;
  EXPECT_EQ(settings().GetAllSettingNames(), std::nullopt);
  // The old entry shows that the overload with an out parameter empties the vector even though it
  // has no names to give.
  std::vector<std::string> names{"old"};
  settings().GetAllSettingNames(&names);
  EXPECT_TRUE(names.empty());
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0],
            std::make_pair(rb::LogLevel::Warning, std::string("GetAllSettingNames is not supported.")));
  EXPECT_EQ(log.lines[1], log.lines[0]);
}

// One wrong call and the exact message it must raise. withoutHelper selects a manager that has no
// back end.
struct Misuse {
  const char* name;
  bool withoutHelper;
  std::function<void(SettingMgr&)> call;
  const char* message;
};

class SettingMgrMisuseTest : public SettingMgrTest, public ::testing::WithParamInterface<Misuse> {};

TEST_P(SettingMgrMisuseTest, RaisesItsMessageAndChangesNothing) {
  const Misuse& m = GetParam();
  SettingMgr bare;  // never created on an object, so without a back end
  SettingMgr& s = m.withoutHelper ? bare : settings();
  // Written straight to the store, past the manager, so it can be set up for the bare manager too
  // and shows afterwards that the failed call changed nothing.
  rb::prefs::SetString("kept", "v");
  try {
    m.call(s);
    FAIL() << "no exception";
  } catch (const SettingException& e) {
    EXPECT_STREQ(e.what(), m.message);
  }
  EXPECT_EQ(rb::prefs::GetString("kept"), "v");
  if (!m.withoutHelper) {
    EXPECT_EQ(s.GetString("kept"), "v");  // the back end is still in place
  }
}

const SettingObjectType* const kNoType = nullptr;

// Some cases break two rules at once to fix the order of the checks: helper first, then object
// type, then name. With no helper, a null type and an empty name, the helper message wins. The
// last lambda turns each case name into a test name, so names must be unique and use letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingMgrMisuseTest,
    ::testing::Values(
        Misuse{"no_helper_count", true, [](SettingMgr& s) { s.Count(); }, "Setting helper is invalid."},
        Misuse{"no_helper_save", true, [](SettingMgr& s) { s.Shutdown(); }, "Setting helper is invalid."},
        Misuse{"no_helper_remove_all", true, [](SettingMgr& s) { s.RemoveAllSettings(); },
               "Setting helper is invalid."},
        Misuse{"no_helper_before_name", true, [](SettingMgr& s) { s.SetString("", "x"); },
               "Setting helper is invalid."},
        Misuse{"no_helper_before_type", true, [](SettingMgr& s) { s.GetObject(kNoType, ""); },
               "Setting helper is invalid."},
        Misuse{"null_helper", false, [](SettingMgr& s) { s.SetSettingHelper(nullptr); },
               "Setting helper is invalid."},
        Misuse{"type_before_name", false, [](SettingMgr& s) { s.GetObject(kNoType, ""); },
               "Object type is invalid."},
        Misuse{"type_with_default", false, [](SettingMgr& s) { s.GetObject(kNoType, "kept", std::any(1)); },
               "Object type is invalid."},
        Misuse{"has_empty", false, [](SettingMgr& s) { s.HasSetting(""); }, "Setting name is invalid."},
        Misuse{"remove_empty", false, [](SettingMgr& s) { s.RemoveSetting(""); }, "Setting name is invalid."},
        Misuse{"set_bool_empty", false, [](SettingMgr& s) { s.SetBool("", true); },
               "Setting name is invalid."},
        Misuse{"get_int_empty", false, [](SettingMgr& s) { s.GetInt("", 1); }, "Setting name is invalid."},
        Misuse{"set_float_empty", false, [](SettingMgr& s) { s.SetFloat("", 1); },
               "Setting name is invalid."},
        Misuse{"get_string_empty", false, [](SettingMgr& s) { s.GetString(""); }, "Setting name is invalid."},
        Misuse{"set_object_empty", false, [](SettingMgr& s) { s.SetObject("", Point{}); },
               "Setting name is invalid."},
        Misuse{"get_object_empty", false, [](SettingMgr& s) { s.GetObject<Point>(""); },
               "Setting name is invalid."},
        Misuse{"null_results", false, [](SettingMgr& s) { s.GetAllSettingNames(nullptr); },
               "Results is invalid."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
