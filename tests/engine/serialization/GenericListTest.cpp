// List<T> growth and the checks made when reading a list's elements.
#include "engine/serialization/ClassBuilder.h"
#include "engine/serialization/GenericList.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine::nrbf {
namespace {

// The capacity is the one reached by adding items one by one, not the count rounded up on its own:
// 160 additions pass 4, 8, 16, 32, 64 and 128 to end at 256. An empty list has no capacity at all.
TEST(GenericList, GrowsFromFourByDoubling) {
    const std::pair<size_t, size_t> cases[] = {{0, 0}, {1, 4},  {4, 4},     {5, 8},
                                               {8, 8}, {9, 16}, {160, 256}, {257, 512}};
    for (auto [count, capacity] : cases) {
        EXPECT_EQ(GenericList::CapacityAfter(count), capacity) << count << " additions";
    }
}

TEST(GenericList, NamesTheListTypeWithItsElementAndLibrary) {
    std::string name = GenericList::TypeName("Team", "Lib, Version=1.0.0.0");
    EXPECT_EQ(name, "System.Collections.Generic.List`1[[Team, Lib, Version=1.0.0.0]]");
    EXPECT_TRUE(GenericList::IsListType(name));
    EXPECT_FALSE(GenericList::IsListType("System.Collections.Generic.Dictionary`2[[A],[B]]"));
}

// The name has to pass GenericList::IsListType, or every case would stop at the check of the type
// before its own fault is reached.
const std::string LIST = "System.Collections.Generic.List`1[[X, L]]";

struct ListCase {
    const char* name;
    std::function<NodeRef(Graph&)> build;
    const char* error;  // empty: two elements expected
};

class GenericListElements : public testing::TestWithParam<ListCase> {};

TEST_P(GenericListElements, ChecksTheShape) {
    Graph graph;
    NodeRef list = GetParam().build(graph);
    auto elements = GenericList::Elements(graph, *graph.ClassAt(list));
    // Rows with an empty error share one expected result, the int32 values 1 and 2. The others
    // need only part of the message to match.
    if (std::string(GetParam().error).empty()) {
        ASSERT_TRUE(elements.IsOk()) << elements.Error();
        EXPECT_EQ(elements.Get(), (std::vector<Value>{1, 2}));
        return;
    }
    ASSERT_FALSE(elements.IsOk());
    EXPECT_NE(elements.Error().find(GetParam().error), std::string::npos) << elements.Error();
}

// Both members are declared as Object, so a case can put in a null, a string or an int64 where a
// real list has an array and an int32.
NodeRef MakeList(Graph& g, Value items, Value size, const std::string& name = LIST) {
    return ClassBuilder(g, name, "")
        .Member("_items", TypeInfo::Object(), items)
        .Member("_size", TypeInfo::Object(), size)
        .Int32("_version", 2)
        .Build();
}

// Four slots with two in use, like a list that has grown to its first capacity. The trailing nulls
// are spare room and must not show up as elements.
NodeRef Items(Graph& g) {
    return g.AddArray(TypeInfo::Object(), {1, 2, Null{}, Null{}});
}

// A size of 5 exceeds the four slots, and an int64 is refused even though its value 2 would fit.
// The string in place of the array comes with size 0, so an empty list does not excuse the wrong
// kind of object.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenericListElements,
    testing::Values(
        ListCase{"TheFirstSizeItems", [](Graph& g) { return MakeList(g, Items(g), 2); }, ""},
        ListCase{"NotAList", [](Graph& g) { return MakeList(g, Items(g), 2, "Bag"); },
                 "Bag is not a List"},
        ListCase{"MissingVersion",
                 [](Graph& g) {
                     // Built by hand because MakeList always adds _version.
                     return ClassBuilder(g, LIST, "")
                         .Member("_items", TypeInfo::Object(), Items(g))
                         .Int32("_size", 2)
                         .Build();
                 },
                 "missing _items, _size or _version"},
        ListCase{"NegativeSize", [](Graph& g) { return MakeList(g, Items(g), -1); },
                 "_size: not a count"},
        ListCase{"SizeOfTheWrongType", [](Graph& g) { return MakeList(g, Items(g), int64_t{2}); },
                 "_size: not a count"},
        ListCase{"SizeBeyondItems", [](Graph& g) { return MakeList(g, Items(g), 5); },
                 "_size: larger than _items"},
        ListCase{"ItemsNotAnArray", [](Graph& g) { return MakeList(g, g.InternString("x"), 0); },
                 "_items: not an array"},
        ListCase{"NullItemsWithElements", [](Graph& g) { return MakeList(g, Null{}, 1); },
                 "_items: not an array"}),
    [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

// Null is accepted in place of the array only while the size is 0; the case NullItemsWithElements
// has size 1 and is refused.
TEST(GenericList, NullItemsOfAnEmptyListAreNoElements) {
    Graph graph;
    NodeRef list = MakeList(graph, Null{}, 0);
    auto elements = GenericList::Elements(graph, *graph.ClassAt(list));
    ASSERT_TRUE(elements.IsOk()) << elements.Error();
    EXPECT_TRUE(elements.Get().empty());
}

}  // namespace
}  // namespace engine::nrbf
