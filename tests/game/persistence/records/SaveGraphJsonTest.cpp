// The JSON form of save graphs: the reference file's graph, and graphs with shared and cyclic
// objects, which must print finitely.
#include "tests/game/persistence/records/GoldenSave.h"

#include "engine/serialization/ClassBuilder.h"
#include "engine/serialization/NrbfReader.h"
#include "game/persistence/records/SaveGraphJson.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::nrbf;
using Json = nlohmann::ordered_json;

// The comparison uses ordered JSON, where the order of keys counts, so members must also come out
// in the order the reference JSON has them.
TEST(SaveGraphJson, TheReferenceFileGivesItsGraph) {
    auto graph = NrbfReader::Read(golden::Bytes());
    ASSERT_TRUE(graph.IsOk()) << graph.Error();
    Json dumped = SaveGraphJson::ToJson(graph.Get());
    EXPECT_EQ(dumped, golden::Json()) << dumped.dump(1);
}

// Widened to double, 0.1f would print as 0.10000000149011612. The expected 0.1 is the shortest
// text that still gives the same float.
TEST(SaveGraphJson, PrintsFloatsInTheirShortestForm) {
    Graph graph;
    graph.SetRoot(ClassBuilder(graph, "F", "").Single("f", 0.1f).Build());
    EXPECT_EQ(SaveGraphJson::ToJson(graph).dump(), R"({"$type":"F","f":0.1})");
}

// Objects a and b point at each other and share one tags array. Only what is reached more than
// once gets an $id, numbered as it is printed: a is 1, tags is 2, and b, reached once, has none.
TEST(SaveGraphJson, MarksSharedAndCyclicObjects) {
    Graph graph;
    auto layout = graph.ShareLayout(
        {"Node", "", {{"next", TypeInfo::Object()}, {"tags", TypeInfo::Object()}}});
    NodeRef tags = graph.AddArray(TypeInfo::String(), {graph.InternString("t")});
    NodeRef a = graph.AddClass(layout, {Null{}, tags});
    NodeRef b = graph.AddClass(layout, {a, tags});
    // Node a has to exist before b can refer to it, so it starts with a null next; setting it
    // afterwards closes the cycle.
    std::get<ClassObject>(graph.At(a)).values[0] = b;
    graph.SetRoot(a);
    Json expected = Json::parse(R"({"$id": 1, "$type": "Node",
        "next": {"$type": "Node", "next": {"$ref": 1}, "tags": {"$id": 2, "$values": ["t"]}},
        "tags": {"$ref": 2}})");
    EXPECT_EQ(SaveGraphJson::ToJson(graph), expected);
}

// The chain has no cycle, so no reference would end it: 100,001 objects nest inside each other. A
// limit on depth has to stop the printing, and the marker shows that something was left out.
TEST(SaveGraphJson, CutsOffAVeryLongChain) {
    Graph graph;
    auto layout = graph.ShareLayout({"Link", "", {{"next", TypeInfo::Object()}}});
    NodeRef next = graph.AddClass(layout, {Null{}});
    for (int i = 0; i < 100000; ++i)
        next = graph.AddClass(layout, {next});
    graph.SetRoot(next);
    std::string text = SaveGraphJson::ToJson(graph).dump();
    EXPECT_NE(text.find("$truncated"), std::string::npos);
}

}  // namespace
