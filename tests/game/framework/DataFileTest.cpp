// The typed, checked fields of data files and how their failures are named.
#include "tests/support/TempFolder.h"

#include "game/framework/DataFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;

class DataFileTest : public testing::Test {
  protected:
    // Writes the text, opens it and lists the entries under "items", with "name" as the field that
    // labels them. The DataFile is kept in the fixture, so it stays alive while a test reads the
    // entries.
    std::vector<DataEntry> Entries(const std::string& json) {
        folder.WriteFile("items.json", json);
        file.emplace(DataFile::Open(folder.File("items.json")));
        return file->Entries("items", "name");
    }
    // Turns the outcome into text to match on. Only DataFileError is caught; another exception
    // type escapes and fails the test.
    static std::string FailureOf(const std::function<void()>& read) {
        try {
            read();
        } catch (const DataFileError& e) {
            return e.what();
        }
        return "no failure";
    }
    test_support::TempFolder folder;
    // Empty until Entries has opened a file, and left as it was when Open throws, because the
    // argument of emplace is evaluated first.
    std::optional<DataFile> file;
};

// The entry has no "weight" and no "launched", so those two reads return the fallbacks passed in.
TEST_F(DataFileTest, ReadsTypedFieldsAndFallbacks) {
    auto entries = Entries(R"({"items": [{"name": "Bat", "count": 3, "price": 2.5,
                                          "kind": "Cap", "size": {"w": 1}}]})");
    ASSERT_EQ(entries.size(), 1u);
    const DataEntry& bat = entries[0];
    EXPECT_EQ(bat.Label(), "items[0] \"Bat\"");
    EXPECT_EQ(bat.String("name"), "Bat");
    EXPECT_EQ(bat.Int("count"), 3);
    EXPECT_EQ(bat.Number("price"), 2.5);
    EXPECT_EQ(bat.Number("weight", 7), 7);
    EXPECT_TRUE(bat.Bool("launched", true));
    // OneOf gives the zero-based position in the list of choices, so "Cap" is 2.
    EXPECT_EQ(bat.OneOf("kind", {"Bat", "Ball", "Cap"}), 2);
    EXPECT_EQ(bat.Object("size").Int("w"), 1);
}

// read performs the one access that should fail; message is the expected part after the file path.
struct FieldCase {
    const char* name;
    std::function<void(const DataEntry&)> read;
    const char* message;
};

class DataFileFieldTest : public DataFileTest, public testing::WithParamInterface<FieldCase> {};

TEST_P(DataFileFieldTest, AWrongValueNamesFileEntryAndField) {
    // Opening stays outside FailureOf on purpose: an entry with wrongly typed values must still
    // load, and the failure must come from reading the field.
    auto entries = Entries(R"({"items": [{"name": "Ball", "count": 1.5, "on": "yes",
                                          "size": {"w": "wide"}}]})");
    const std::string failure = FailureOf([&] { GetParam().read(entries[0]); });
    EXPECT_THAT(failure, HasSubstr(folder.File("items.json")));
    EXPECT_THAT(failure, HasSubstr(GetParam().message));
}

// "Missing" fails because String is called without a fallback. "Nested" shows that Object extends
// the label, so the failure names items[0] "Ball".size and then the field w.
INSTANTIATE_TEST_SUITE_P(
    Fields, DataFileFieldTest,
    testing::Values(FieldCase{"Fraction", [](const DataEntry& e) { e.Int("count"); },
                              "items[0] \"Ball\": field 'count': expected a whole number"},
                    FieldCase{"TextForBool", [](const DataEntry& e) { e.Bool("on", false); },
                              "field 'on': expected true or false"},
                    FieldCase{"Missing", [](const DataEntry& e) { e.String("colour"); },
                              "field 'colour': missing"},
                    FieldCase{"Nested", [](const DataEntry& e) { e.Object("size").Int("w"); },
                              "items[0] \"Ball\".size: field 'w'"},
                    FieldCase{"Unknown",
                              [](const DataEntry& e) {
                                  // The entry also holds "on" and "size", which are not in this
                                  // list; the message is expected to name "on".
                                  e.OnlyFields({"name", "count"});
                              },
                              "field 'on': unknown field"}),
    [](const auto& info) { return std::string(info.param.name); });

// json is a whole file, and message is the place of the bad number as it should follow the file
// path.
struct OverflowCase {
    const char* name;
    const char* json;
    const char* message;
};

class DataFileOverflowTest : public DataFileTest,
                             public testing::WithParamInterface<OverflowCase> {};

// The library refuses a number beyond a double while parsing, before any entry is read.
TEST_P(DataFileOverflowTest, ANumberTooLargeNamesFileEntryAndField) {
    // Here the whole of Entries runs inside FailureOf, as the failure comes from opening the file.
    const std::string failure = FailureOf([&] { Entries(GetParam().json); });
    EXPECT_THAT(failure, HasSubstr(folder.File("items.json") + ": " + GetParam().message));
    EXPECT_THAT(failure, HasSubstr("number overflow"));
}

// Entries are named by index alone, without the quoted name that Label adds. Indexes count from
// zero, so the third number of the list is targets[2]. In "AfterALaterSibling" a list and an
// object have already closed before d, so the place must have returned to the entry: neither a nor
// b may appear in it.
INSTANTIATE_TEST_SUITE_P(
    Places, DataFileOverflowTest,
    testing::Values(
        OverflowCase{"TopLevel", R"({"limit": 1e400})", "field 'limit'"},
        OverflowCase{"InAnEntry", R"({"items": [{"name": "A"}, {"count": -1e400}]})",
                     "items[1]: field 'count'"},
        OverflowCase{"Nested", R"({"items": [{"price": {"shortNumber": 2, "magnitude": 1e400}}]})",
                     "items[0].price: field 'magnitude'"},
        OverflowCase{"InAList", R"({"items": [{"targets": [1, 2, 1e999]}]})",
                     "items[0]: field 'targets[2]'"},
        OverflowCase{"AfterALaterSibling", R"({"items": [{"a": [1], "b": {"c": 1}, "d": 1e400}]})",
                     "items[0]: field 'd'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The 5 has no name field to show, and it is the second element, hence items[1].
TEST_F(DataFileTest, AnEntryThatIsNoObjectIsNamedByItsIndex) {
    EXPECT_THAT(FailureOf([&] { Entries(R"({"items": [{"name": "A"}, 5]})"); }),
                HasSubstr("items[1]: expected an object"));
}

TEST_F(DataFileTest, AMissingFileIsNamed) {
    EXPECT_THAT(FailureOf([&] { DataFile::Open(folder.File("absent.json")); }),
                HasSubstr("absent.json: cannot be read"));
}

}  // namespace
