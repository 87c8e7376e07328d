// The writer's bytes for small graphs, each showing one habit of the .NET serializer.
#include "tests/engine/serialization/StreamBytes.h"
#include "tests/support/RowName.h"

#include "engine/serialization/ClassBuilder.h"
#include "engine/serialization/ListBuilder.h"
#include "engine/serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine::nrbf {
namespace {

using test::StreamBytes;

// Builds small object graphs, passes them to NrbfWriter::Write and compares the result byte for
// byte with a stream composed by hand in StreamBytes. Expected records are listed in stream order,
// so a wrong id or record order fails as surely as a wrong value. On a failed write this helper
// reports the error text and yields an empty vector, so the caller's comparison fails too. The
// last suite covers graphs for which Write must return an error.
std::vector<uint8_t> WriteOk(const Graph& graph) {
    auto written = NrbfWriter::Write(graph);
    EXPECT_TRUE(written.IsOk()) << written.Error();
    return written ? written.Take() : std::vector<uint8_t>{};
}

// The root takes id 1 before its library takes 2, although the library record is written first;
// the string gets 3.
TEST(NrbfWriter, WritesAClassWithEveryPrimitiveAndAString) {
    Graph graph;
    graph.SetRoot(ClassBuilder(graph, "Point", "Lib")
                      .Int32("x", 3)
                      .Single("y", 1.5f)
                      .Boolean("b", true)
                      .Int64("l", -2)
                      .Double("d", 0.25)
                      .String("s", "hi")
                      .Build());
    StreamBytes expected;
    expected.Header().Library(2, "Lib");
    expected.Record(RecordType::ClassWithMembersAndTypes).I32(1).Str("Point").I32(6);
    expected.Str("x").Str("y").Str("b").Str("l").Str("d").Str("s");
    // One kind byte per member, 0 for a primitive and 1 for a string, then a type byte for each of
    // the five primitives and nothing for the string. The closing 2 is the library id of Point
    // itself.
    expected.Raw({0, 0, 0, 0, 0, 1}).Raw({8, 11, 1, 9, 6}).I32(2);
    // Primitive values follow without record bytes, because the type bytes above already tell a
    // reader their size.
    expected.I32(3).F32(1.5f).U8(1).I64(-2).F64(0.25).String(3, "hi").End();
    EXPECT_EQ(WriteOk(graph), expected.bytes);
}

// A repeated lookup uses up an id number unless it repeats the lookup just before.
TEST(NrbfWriter, SharesStringsAndNumbersIdsLikeTheRuntime) {
    Graph graph;
    NodeRef child = ClassBuilder(graph, "Child", "Lib").Build();
    graph.SetRoot(ClassBuilder(graph, "Holder", "Lib")
                      .String("a", "X")
                      .String("b", "X")
                      .String("c", "Y")
                      .String("d", "X")
                      .Member("e", TypeInfo::Class("Child", "Lib"), child)
                      .Build());
    StreamBytes expected;
    expected.Header().Library(2, "Lib");
    expected.Record(RecordType::ClassWithMembersAndTypes).I32(1).Str("Holder").I32(5);
    expected.Str("a").Str("b").Str("c").Str("d").Str("e");
    // Kind byte 4 brings a class name and library id for member e; the second 2 is Holder's own
    // library.
    expected.Raw({1, 1, 1, 1, 4}).Str("Child").I32(2).I32(2);
    // X takes 3 and its immediate repeat costs nothing, Y takes 4, and the X looked up after Y
    // uses up 5 while still writing Ref(3). That is why the child is 6 and not 5.
    expected.String(3, "X").Ref(3).String(4, "Y").Ref(3).Ref(6);
    expected.Record(RecordType::ClassWithMembersAndTypes).I32(6).Str("Child").I32(0).I32(2);
    expected.End();
    EXPECT_EQ(WriteOk(graph), expected.bytes);
}

TEST(NrbfWriter, WritesBreadthFirstWithClassWithIdForRepeatedClasses) {
    Graph graph;
    auto makePair = [&](int32_t value) {
        NodeRef leaf = ClassBuilder(graph, "Leaf", "Lib").Int32("v", value).Build();
        return ClassBuilder(graph, "Pair", "Lib")
            .Member("leaf", TypeInfo::Class("Leaf", "Lib"), leaf)
            .Build();
    };
    NodeRef first = makePair(7);
    NodeRef second = makePair(8);
    graph.SetRoot(ClassBuilder(graph, "Root", "Lib")
                      .Member("p", TypeInfo::Class("Pair", "Lib"), first)
                      .Member("q", TypeInfo::Class("Pair", "Lib"), second)
                      .Build());
    // Ids run level by level: Root 1, library 2, the Pairs 3 and 4, the Leaves 5 and 6.
    // Depth-first order would put the first Leaf before the second Pair.
    StreamBytes expected;
    expected.Header().Library(2, "Lib");
    expected.Record(RecordType::ClassWithMembersAndTypes).I32(1).Str("Root").I32(2);
    expected.Str("p").Str("q").Raw({4, 4}).Str("Pair").I32(2).Str("Pair").I32(2).I32(2);
    expected.Ref(3).Ref(4);
    expected.Record(RecordType::ClassWithMembersAndTypes).I32(3).Str("Pair").I32(1).Str("leaf");
    expected.Raw({4}).Str("Leaf").I32(2).I32(2).Ref(5);
    // The new id 4 is followed by 3, the id of the earlier Pair whose names, types and library are
    // reused; only the values follow.
    expected.Record(RecordType::ClassWithId).I32(4).I32(3).Ref(6);
    expected.Record(RecordType::ClassWithMembersAndTypes).I32(5).Str("Leaf").I32(1).Str("v");
    expected.Raw({0, 8}).I32(2).I32(7);
    expected.Record(RecordType::ClassWithId).I32(6).I32(5).I32(8).End();
    EXPECT_EQ(WriteOk(graph), expected.bytes);
}

// The library comes right before the first record that needs it, here a system class whose
// member is of one of its classes.
TEST(NrbfWriter, WritesAListRootWithTheLibraryBeforeIt) {
    Graph graph;
    ListBuilder lists(graph);
    NodeRef item = ClassBuilder(graph, "Item", "Lib").Build();
    graph.SetRoot(lists.FromAdditions("Item", "Lib", {item}));
    StreamBytes expected;
    expected.Header().Library(2, "Lib");
    expected.Record(RecordType::SystemClassWithMembersAndTypes).I32(1);
    expected.Str("System.Collections.Generic.List`1[[Item, Lib]]").I32(3);
    expected.Str("_items").Str("_size").Str("_version").Raw({4, 0, 0});
    // The 2 belongs to Item[]. A system class record has no closing library id, so the values
    // start right after the two Int32 type bytes.
    expected.Str("Item[]").I32(2).Raw({8, 8});
    expected.Ref(3).I32(1).I32(1);
    // After id 3 come 0 for a single-dimension array, rank 1 and length 4, then the element type.
    // One reference and a run of three nulls fill the four slots, although the list's size is 1.
    expected.Record(RecordType::BinaryArray).I32(3).U8(0).I32(1).I32(4).Raw({4}).Str("Item");
    expected.I32(2).Ref(4).Record(RecordType::ObjectNullMultiple256).U8(3);
    expected.Record(RecordType::ClassWithMembersAndTypes).I32(4).Str("Item").I32(0).I32(2);
    expected.End();
    EXPECT_EQ(WriteOk(graph), expected.bytes);
}

TEST(NrbfWriter, EmptyListsOfOneTypeShareTheStaticEmptyArray) {
    Graph graph;
    ListBuilder lists(graph);
    std::string listType = "System.Collections.Generic.List`1[[Item, Lib]]";
    graph.SetRoot(
        ClassBuilder(graph, "Two", "Lib")
            .Member("a", TypeInfo::SystemClass(listType), lists.FromAdditions("Item", "Lib", {}))
            .Member("b", TypeInfo::SystemClass(listType), lists.FromAdditions("Item", "Lib", {}))
            .Build());
    StreamBytes expected;
    expected.Header().Library(2, "Lib");
    expected.Record(RecordType::ClassWithMembersAndTypes).I32(1).Str("Two").I32(2);
    // Kind byte 3 marks a system class and carries only a type name; the 2 is the library of Two
    // itself.
    expected.Str("a").Str("b").Raw({3, 3}).Str(listType).Str(listType).I32(2).Ref(3).Ref(4);
    expected.Record(RecordType::SystemClassWithMembersAndTypes).I32(3).Str(listType).I32(3);
    expected.Str("_items").Str("_size").Str("_version").Raw({4, 0, 0});
    expected.Str("Item[]").I32(2).Raw({8, 8});
    expected.Ref(5).I32(0).I32(0);
    // The same array as the lookup just before: no id number is used up.
    expected.Record(RecordType::ClassWithId).I32(4).I32(3).Ref(5).I32(0).I32(0);
    // Written once, with length 0, after both lists that refer to it.
    expected.Record(RecordType::BinaryArray).I32(5).U8(0).I32(1).I32(0).Raw({4}).Str("Item");
    expected.I32(2).End();
    EXPECT_EQ(WriteOk(graph), expected.bytes);
}

// The encoding is the exact bytes expected between the string and the end record, so it is empty
// when there are no nulls.
struct NullRunCase {
    size_t nulls;
    std::vector<uint8_t> encoding;
};

class NrbfWriterNullRuns : public testing::TestWithParam<NullRunCase> {};

TEST_P(NrbfWriterNullRuns, WritesTrailingNullsAsOneRun) {
    Graph graph;
    // The leading string keeps the array non-empty in the zero row and makes the run start after a
    // real element.
    std::vector<Value> elements{graph.InternString("s")};
    elements.resize(1 + GetParam().nulls, Null{});
    graph.SetRoot(graph.AddArray(TypeInfo::Object(), std::move(elements)));
    StreamBytes expected;
    // The array length counts the nulls too: 255 nulls give 256 here, though their run takes only
    // two bytes.
    expected.Header()
        .Record(RecordType::ArraySingleObject)
        .I32(1)
        .I32(static_cast<int32_t>(1 + GetParam().nulls));
    expected.String(2, "s");
    expected.bytes.insert(expected.bytes.end(), GetParam().encoding.begin(),
                          GetParam().encoding.end());
    expected.End();
    EXPECT_EQ(WriteOk(graph), expected.bytes);
}

// The rows sit on both sides of each change of encoding: nothing for 0, a lone null record for 1,
// a one-byte count up to 255 and a four-byte little-endian count from 256. For 1000, which is
// 0x03E8, the count is E8 03 00 00.
INSTANTIATE_TEST_SUITE_P(Runs, NrbfWriterNullRuns,
                         testing::Values(NullRunCase{0, {}}, NullRunCase{1, {0x0A}},
                                         NullRunCase{2, {0x0D, 2}}, NullRunCase{255, {0x0D, 255}},
                                         NullRunCase{256, {0x0E, 0x00, 0x01, 0x00, 0x00}},
                                         NullRunCase{1000, {0x0E, 0xE8, 0x03, 0x00, 0x00}}),
                         [](const auto& info) {
                             return test_support::RowName("Nulls", info.param.nulls);
                         });

TEST(NrbfWriter, WritesPrimitiveAndStringArrays) {
    Graph graph;
    // The empty library name makes this a system class, so there is no library record and the
    // arrays start at id 2.
    graph.SetRoot(ClassBuilder(graph, "Arrays", "")
                      .BooleanArray("b", {true, false})
                      .Int64Array("l", {5})
                      .StringArray("s", {"a", "a"})
                      .Build());
    StreamBytes expected;
    expected.Header().Record(RecordType::SystemClassWithMembersAndTypes).I32(1).Str("Arrays");
    // Kind 7, a primitive array, needs an element type byte, 1 for Boolean and 9 for Int64; kind
    // 6, a string array, needs none.
    expected.I32(3).Str("b").Str("l").Str("s").Raw({7, 7, 6}).Raw({1, 9});
    expected.Ref(2).Ref(3).Ref(4);
    expected.Record(RecordType::ArraySinglePrimitive).I32(2).I32(2).U8(1).Raw({1, 0});
    expected.Record(RecordType::ArraySinglePrimitive).I32(3).I32(1).U8(9).I64(5);
    expected.Record(RecordType::ArraySingleString).I32(4).I32(2).String(5, "a").Ref(5).End();
    EXPECT_EQ(WriteOk(graph), expected.bytes);
}

TEST(NrbfWriter, WritesACycleOnce) {
    Graph graph;
    auto layout = graph.ShareLayout({"Node", "", {{"next", TypeInfo::Object()}}});
    // This node starts with a null because the other does not exist yet; the assignment through At
    // closes the loop afterwards.
    NodeRef a = graph.AddClass(layout, {Null{}});
    NodeRef b = graph.AddClass(layout, {a});
    std::get<ClassObject>(graph.At(a)).values[0] = b;
    graph.SetRoot(a);
    StreamBytes expected;
    expected.Header().Record(RecordType::SystemClassWithMembersAndTypes).I32(1).Str("Node");
    expected.I32(1).Str("next").Raw({2}).Ref(2);
    // The shared layout lets the second node reuse the class data of record 1, and its link back
    // is a plain reference.
    expected.Record(RecordType::ClassWithId).I32(2).I32(1).Ref(1).End();
    EXPECT_EQ(WriteOk(graph), expected.bytes);
}

// The build function receives an empty graph, and error is a fragment the message must contain,
// not the whole message. GoogleTest uses name as the test name, so it must be unique and without
// spaces.
struct BadGraphCase {
    const char* name;
    std::function<void(Graph&)> build;
    const char* error;
};

class NrbfWriterRejects : public testing::TestWithParam<BadGraphCase> {};

TEST_P(NrbfWriterRejects, GraphsItCannotWrite) {
    Graph graph;
    GetParam().build(graph);
    auto written = NrbfWriter::Write(graph);
    // Stops on an unexpected success, because the next line reads the error.
    ASSERT_FALSE(written.IsOk());
    EXPECT_NE(written.Error().find(GetParam().error), std::string::npos) << written.Error();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NrbfWriterRejects,
    testing::Values(
        BadGraphCase{"NoRoot", [](Graph&) {}, "no root"},
        BadGraphCase{"WrongPrimitive",
                     [](Graph& g) {
                         g.SetRoot(ClassBuilder(g, "C", "")
                                       .Member("x", TypeInfo::Primitive(PrimitiveType::Int32), 1.5f)
                                       .Build());
                     },
                     "C.x: expected Int32"},
        BadGraphCase{
            "Dangling",
            [](Graph& g) {
                // The graph holds just this one class, so 99 matches no node.
                g.SetRoot(
                    ClassBuilder(g, "C", "").Member("x", TypeInfo::Object(), NodeRef{99}).Build());
            },
            "C.x: refers to no node"},
        BadGraphCase{"ValueCount",
                     [](Graph& g) {
                         // Layout and values are given separately here, one member against no
                         // values; a builder call supplies both together.
                         auto layout = g.ShareLayout({"C", "", {{"x", TypeInfo::Object()}}});
                         g.SetRoot(g.AddClass(layout, {}));
                     },
                     "C: the values do not match the members"},
        BadGraphCase{"UnsupportedPrimitive",
                     [](Graph& g) {
                         g.SetRoot(ClassBuilder(g, "C", "")
                                       .Member("x", TypeInfo::Primitive(PrimitiveType::Decimal), 1)
                                       .Build());
                     },
                     "unsupported primitive type Decimal"},
        BadGraphCase{
            "StringToObject",
            [](Graph& g) {
                // The reference does lead to a node, but to a class where the member type asks for
                // a string.
                NodeRef other = ClassBuilder(g, "D", "").Build();
                g.SetRoot(ClassBuilder(g, "C", "").Member("s", TypeInfo::String(), other).Build());
            },
            "C.s: refers to a node of another kind"},
        BadGraphCase{"PrimitiveInString",
                     [](Graph& g) {
                         g.SetRoot(
                             ClassBuilder(g, "C", "").Member("s", TypeInfo::String(), 4).Build());
                     },
                     "C.s: a primitive value in a reference"},
        BadGraphCase{
            "ClassWithoutLibrary",
            [](Graph& g) {
                // The null value is no obstacle; the type itself cannot be written, since a class
                // type is stored with a library id.
                g.SetRoot(
                    ClassBuilder(g, "C", "").Member("d", TypeInfo::Class("D", ""), Null{}).Build());
            },
            "class type D has no library"},
        BadGraphCase{
            "BadArrayElement",
            [](Graph& g) {
                // The index counts from zero: the first element fits Int32 and the Boolean after
                // it does not.
                g.SetRoot(g.AddArray(TypeInfo::Primitive(PrimitiveType::Int32), {1, true}));
            },
            "array element 1: expected Int32"}),
    [](const testing::TestParamInfo<BadGraphCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine::nrbf
