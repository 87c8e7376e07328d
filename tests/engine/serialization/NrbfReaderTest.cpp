// The reader on conforming streams the .NET writer never produces, on the reference file, and on
// malformed input of every kind: each is read or refused with a message, never a crash.
#include "tests/engine/serialization/StreamBytes.h"

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace engine::nrbf {
namespace {

using test::StreamBytes;

// A file that cannot be opened gives an empty vector, not an error. The size check in the first
// test is what reports it.
std::vector<uint8_t> Golden() {
    std::ifstream file(std::string(CREASE_FIXTURE_DIR) + "/save-golden.bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// ASSERT_TRUE needs a function returning void, so a failed read is recorded with EXPECT_TRUE and
// an empty graph is returned in its place.
Graph ReadOk(const std::vector<uint8_t>& bytes) {
    auto read = NrbfReader::Read(bytes);
    EXPECT_TRUE(read.IsOk()) << read.Error();
    return read ? read.Take() : Graph{};
}

// The reference points into the graph, so the caller must keep the graph alive in a variable. The
// static object gives the failing path something to return that outlives the call.
const ClassObject& RootClass(const Graph& graph) {
    static const ClassObject none;
    const ClassObject* root = graph.Root() ? graph.ClassAt(*graph.Root()) : nullptr;
    EXPECT_NE(root, nullptr);
    return root != nullptr ? *root : none;
}

// A system class "C" whose members are all of type Object.
StreamBytes ObjectHolder(std::initializer_list<const char*> members) {
    StreamBytes bytes;
    // The class takes id 1 and is left open: the caller appends one value for each member, in the
    // same order, and then the message end. Some callers append something wrong on purpose.
    bytes.Header().Record(RecordType::SystemClassWithMembersAndTypes).I32(1).Str("C");
    bytes.I32(static_cast<int32_t>(members.size()));
    for (const char* member : members)
        bytes.Str(member);
    // The format lists all names first and all types after them, so one loop over both would
    // produce a different stream. Object needs no further type information.
    for (size_t i = 0; i < members.size(); ++i)
        bytes.Type(BinaryType::Object);
    return bytes;
}

TEST(NrbfReader, WritingTheReferenceFileBackGivesItsBytes) {
    std::vector<uint8_t> golden = Golden();
    // Checked first so that a missing or changed fixture is reported as such, not as a reader
    // fault.
    ASSERT_EQ(golden.size(), 4036u);
    Graph graph = ReadOk(golden);
    EXPECT_EQ(RootClass(graph).layout->name, "Save");
    auto written = NrbfWriter::Write(graph);
    ASSERT_TRUE(written.IsOk()) << written.Error();
    // Equal bytes mean that the graph keeps everything the stream expresses, down to object ids
    // and the order of records. A reader that dropped either would still give a usable graph but
    // fail here.
    EXPECT_EQ(written.Get(), golden);
}

TEST(NrbfReader, ResolvesForwardAndBackwardReferences) {
    StreamBytes bytes = ObjectHolder({"later", "self", "again"});
    // The string comes after the class, so object 2 is unknown when the first member is read, and
    // the class refers to itself before it is complete. References can therefore be settled only
    // after the records have been read.
    bytes.Ref(2).Ref(1).Ref(2).String(2, "text").End();
    Graph graph = ReadOk(bytes.bytes);
    const ClassObject& root = RootClass(graph);
    ASSERT_EQ(root.values.size(), 3u);
    ASSERT_NE(graph.StringAt(root.values[0]), nullptr);
    EXPECT_EQ(graph.StringAt(root.values[0])->text, "text");
    // Both members must name the same node; two strings with equal text would not do.
    EXPECT_EQ(root.values[2], root.values[0]);
    EXPECT_EQ(std::get<NodeRef>(root.values[1]), *graph.Root());
}

TEST(NrbfReader, ReadsUntypedClassesWithTypedPrimitives) {
    StreamBytes bytes;
    bytes.Header().Library(2, "Lib");
    // This record has names but no types: id 1, the name, two member names, then library 2. The
    // reader cannot know what a member holds, so each primitive value brings its own record with
    // its type.
    bytes.Record(RecordType::ClassWithMembers).I32(1).Str("A").I32(2).Str("n").Str("b").I32(2);
    bytes.Record(RecordType::MemberPrimitiveTyped).Type(PrimitiveType::Int32).I32(42).Ref(3);
    // A system class names no library, so the values follow directly after the member names. It is
    // written after the class that refers to it as object 3.
    bytes.Record(RecordType::SystemClassWithMembers).I32(3).Str("B").I32(1).Str("d");
    bytes.Record(RecordType::MemberPrimitiveTyped).Type(PrimitiveType::Double).F64(2.5).End();
    Graph graph = ReadOk(bytes.bytes);
    const ClassObject& root = RootClass(graph);
    EXPECT_EQ(root.layout->libraryName, "Lib");
    // Value compares the type as well as the number, so an int64 of 42 would not be equal.
    EXPECT_EQ(root.values[0], Value(int32_t{42}));
    const ClassObject* inner = graph.ClassAt(root.values[1]);
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->layout->IsSystem());
    EXPECT_EQ(inner->values[0], Value(2.5));
}

TEST(NrbfReader, ReadsObjectArraysWithNullRunsAndInlineRecords) {
    StreamBytes bytes;
    // The 264 slots are one boolean, 3 + 256 nulls, the string, the inner array, one null and the
    // reference: 1 + 259 + 1 + 1 + 1 + 1. A run of nulls fills many slots with one record.
    bytes.Header().Record(RecordType::ArraySingleObject).I32(1).I32(264);
    bytes.Record(RecordType::MemberPrimitiveTyped).Type(PrimitiveType::Boolean).U8(1);
    bytes.Record(RecordType::ObjectNullMultiple256).U8(3);
    bytes.Record(RecordType::ObjectNullMultiple).I32(256);
    // The library record stands between two elements and takes up no slot. If it counted as one,
    // the string would not be at index 260.
    bytes.Library(5, "Late").String(2, "s");
    bytes.Record(RecordType::ArraySinglePrimitive).I32(3).I32(1).Type(PrimitiveType::Single).F32(1);
    bytes.Record(RecordType::ObjectNull);
    bytes.Ref(2).End();
    Graph graph = ReadOk(bytes.bytes);
    const ArrayObject* array = graph.ArrayAt(*graph.Root());
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(array->elements.size(), 264u);
    EXPECT_EQ(array->elements[0], Value(true));
    // Index 259 is the last slot of the two runs, and 260 the first one after them, so a run that
    // is one too short or too long is noticed.
    EXPECT_TRUE(std::holds_alternative<Null>(array->elements[259]));
    EXPECT_EQ(graph.StringAt(array->elements[260])->text, "s");
    const ArrayObject* inner = graph.ArrayAt(array->elements[261]);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->elements[0], Value(1.0f));
    // The last slot refers to the string defined inside the array, so objects met as elements have
    // to be registered under their ids as well.
    EXPECT_EQ(array->elements[263], array->elements[260]);
}

TEST(NrbfReader, ReadsBinaryArraysOfPrimitivesWithAZeroLowerBound) {
    StreamBytes bytes;
    // In order: id 1, array type 3, rank 1, length 2 and lower bound 0. Array type 3 is the one
    // that carries a lower bound, and only 0 is accepted; the row LowerBound has 4.
    bytes.Header().Record(RecordType::BinaryArray).I32(1).U8(3).I32(1).I32(2).I32(0);
    // The element type is given once, so the two numbers follow without a record of their own.
    bytes.Type(BinaryType::Primitive).Type(PrimitiveType::Int64).I64(-1).I64(9).End();
    Graph graph = ReadOk(bytes.bytes);
    const ArrayObject* array = graph.ArrayAt(*graph.Root());
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->elements, (std::vector<Value>{int64_t{-1}, int64_t{9}}));
}

// The bytes after the end include 0x42, which is refused as a record type anywhere before it.
// Reading on would turn this stream into an error.
TEST(NrbfReader, StopsAtTheMessageEnd) {
    StreamBytes bytes = ObjectHolder({});
    bytes.End().Raw({0xFF, 0x42, 0x00});
    EXPECT_TRUE(NrbfReader::Read(bytes.bytes).IsOk());
}

// The error is a part of the expected message, so an offset in it may change without breaking a
// row. The name becomes part of the test name and must be letters and digits.
struct MalformedCase {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;
};

// Each stream is valid up to a single fault, and many stop right there without a message end. If
// the reader missed the fault, it would run into the end of the data and report another message,
// so the text matters as much as the refusal.
class NrbfReaderRejects : public testing::TestWithParam<MalformedCase> {};

TEST_P(NrbfReaderRejects, MalformedInput) {
    auto read = NrbfReader::Read(GetParam().bytes);
    ASSERT_FALSE(read.IsOk());
    EXPECT_NE(read.Error().find(GetParam().error), std::string::npos) << read.Error();
}

// Gives the rows a stream that already begins with a header, ready for chaining. The result is
// returned by value because the stream built here is a temporary.
StreamBytes Header() {
    return StreamBytes().Header();
}

// Each array has one slot, filled by the next array, with ids from 1 to depth. The null goes into
// the innermost one. The stream is well formed at any depth, so only the nesting can cause a
// refusal.
std::vector<uint8_t> NestedArrays(int depth) {
    StreamBytes bytes = Header();
    for (int i = 1; i <= depth; ++i)
        bytes.Record(RecordType::ArraySingleObject).I32(i).I32(1);
    bytes.Record(RecordType::ObjectNull);
    return bytes.End().bytes;
}

// The fifth byte of a string length holds bits 28 to 31. After four 0xFF, 0x07 gives 0x7FFFFFFF
// and 0x0F gives -1, while 0x10 would set bit 32. In HugeSparseArray one small record could fill
// the whole array with nulls, so its length must be limited without looking at the data left. In
// StringMemberToAnArray the member refers to an object that comes later, so its kind can be
// checked only once that object has been read.
INSTANTIATE_TEST_SUITE_P(
    Cases, NrbfReaderRejects,
    testing::Values(
        MalformedCase{"Empty", {}, "unexpected end of data"},
        MalformedCase{"NoHeader", StreamBytes().End().bytes, "no header"},
        MalformedCase{"CutHeader", StreamBytes().Raw({0, 1, 0}).bytes, "unexpected end of data"},
        MalformedCase{"Version",
                      StreamBytes()
                          .Record(RecordType::SerializedStreamHeader)
                          .I32(1)
                          .I32(-1)
                          .I32(2)
                          .I32(0)
                          .bytes,
                      "unsupported format version"},
        MalformedCase{"NoMessageEnd", Header().bytes, "no message end"},
        MalformedCase{"UnknownRecord", Header().U8(0x42).bytes, "unexpected record type 66"},
        MalformedCase{"RecordEighteen", Header().U8(18).bytes, "unexpected record type 18"},
        MalformedCase{"ReferenceAtTop", Header().Ref(1).End().bytes, "unexpected record type 9"},
        MalformedCase{"HugeString",
                      Header()
                          .Record(RecordType::BinaryObjectString)
                          .I32(1)
                          .Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07})
                          .bytes,
                      "reading a string"},
        MalformedCase{"NegativeStringLength",
                      Header()
                          .Record(RecordType::BinaryObjectString)
                          .I32(1)
                          .Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})
                          .bytes,
                      "negative string length"},
        MalformedCase{"VarintTooLong",
                      Header()
                          .Record(RecordType::BinaryObjectString)
                          .I32(1)
                          .Raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01})
                          .bytes,
                      "bad string length"},
        MalformedCase{"VarintFifthByteTooBig",
                      Header()
                          .Record(RecordType::BinaryObjectString)
                          .I32(1)
                          .Raw({0x80, 0x80, 0x80, 0x80, 0x10})
                          .bytes,
                      "bad string length"},
        MalformedCase{
            "NegativeMemberCount",
            Header().Record(RecordType::SystemClassWithMembers).I32(1).Str("C").I32(-1).bytes,
            "member count out of range"},
        MalformedCase{"HugeMemberCount",
                      Header()
                          .Record(RecordType::SystemClassWithMembers)
                          .I32(1)
                          .Str("C")
                          .I32(0x7FFFFFFF)
                          .bytes,
                      "member count out of range"},
        MalformedCase{"NegativeArrayLength",
                      Header()
                          .Record(RecordType::ArraySinglePrimitive)
                          .I32(1)
                          .I32(-5)
                          .Type(PrimitiveType::Int32)
                          .bytes,
                      "array length out of range"},
        MalformedCase{"HugePrimitiveArray",
                      Header()
                          .Record(RecordType::ArraySinglePrimitive)
                          .I32(1)
                          .I32(0x7FFFFFFF)
                          .Type(PrimitiveType::Int64)
                          .bytes,
                      "array length out of range"},
        MalformedCase{"HugeSparseArray",
                      Header()
                          .Record(RecordType::ArraySingleObject)
                          .I32(1)
                          .I32(0x7FFFFFFF)
                          .Record(RecordType::ObjectNullMultiple)
                          .I32(0x7FFFFFFF)
                          .End()
                          .bytes,
                      "array length out of range"},
        MalformedCase{"NegativeObjectArrayLength",
                      Header().Record(RecordType::ArraySingleString).I32(1).I32(-1).bytes,
                      "array length out of range"},
        MalformedCase{"NullRunPastTheEnd",
                      Header()
                          .Record(RecordType::ArraySingleObject)
                          .I32(1)
                          .I32(2)
                          .Record(RecordType::ObjectNullMultiple256)
                          .U8(3)
                          .End()
                          .bytes,
                      "null run past the end"},
        MalformedCase{"EmptyNullRun",
                      Header()
                          .Record(RecordType::ArraySingleObject)
                          .I32(1)
                          .I32(2)
                          .Record(RecordType::ObjectNullMultiple256)
                          .U8(0)
                          .End()
                          .bytes,
                      "empty run of nulls"},
        MalformedCase{"NegativeNullRun",
                      Header()
                          .Record(RecordType::ArraySingleObject)
                          .I32(1)
                          .I32(2)
                          .Record(RecordType::ObjectNullMultiple)
                          .I32(-2)
                          .End()
                          .bytes,
                      "empty run of nulls"},
        MalformedCase{
            "NullRunInAMember",
            ObjectHolder({"m"}).Record(RecordType::ObjectNullMultiple256).U8(2).End().bytes,
            "a run of nulls outside an array"},
        MalformedCase{"Dangling", ObjectHolder({"m"}).Ref(7).End().bytes,
                      "reference to object 7, which is missing"},
        MalformedCase{"DuplicateId", ObjectHolder({"m"}).String(1, "again").End().bytes,
                      "object 1 defined twice"},
        MalformedCase{
            "UnknownLibrary",
            Header().Record(RecordType::ClassWithMembers).I32(1).Str("C").I32(0).I32(9).End().bytes,
            "unknown library 9"},
        MalformedCase{"LibraryWithoutName", Header().Library(2, "").bytes, "library 2 has no name"},
        MalformedCase{"StringMemberToAnArray",
                      Header()
                          .Record(RecordType::SystemClassWithMembersAndTypes)
                          .I32(1)
                          .Str("C")
                          .I32(1)
                          .Str("s")
                          .Type(BinaryType::String)
                          .Ref(2)
                          .Record(RecordType::ArraySingleObject)
                          .I32(2)
                          .I32(0)
                          .End()
                          .bytes,
                      "C.s: a value of the wrong kind"},
        MalformedCase{"PrimitiveInAStringArray",
                      Header()
                          .Record(RecordType::ArraySingleString)
                          .I32(1)
                          .I32(1)
                          .Record(RecordType::MemberPrimitiveTyped)
                          .Type(PrimitiveType::Int32)
                          .I32(3)
                          .End()
                          .bytes,
                      "array 1: an element of the wrong kind"},
        MalformedCase{"LibraryTwice", Header().Library(2, "L").Library(2, "M").bytes,
                      "library 2 declared twice"},
        MalformedCase{"UnsupportedPrimitive",
                      Header()
                          .Record(RecordType::ArraySinglePrimitive)
                          .I32(1)
                          .I32(1)
                          .Type(PrimitiveType::Decimal)
                          .bytes,
                      "unsupported primitive type 5"},
        MalformedCase{"UnknownBinaryType",
                      Header()
                          .Record(RecordType::SystemClassWithMembersAndTypes)
                          .I32(1)
                          .Str("C")
                          .I32(1)
                          .Str("m")
                          .U8(9)
                          .bytes,
                      "unknown binary type 9"},
        MalformedCase{"UnknownMetadata",
                      Header().Record(RecordType::ClassWithId).I32(1).I32(4).End().bytes,
                      "unknown class object 4"},
        MalformedCase{"MissingRoot", StreamBytes().Header(5).String(1, "x").End().bytes,
                      "the root object is missing"},
        MalformedCase{
            "RankTwo",
            Header().Record(RecordType::BinaryArray).I32(1).U8(2).I32(2).I32(1).I32(1).bytes,
            "unsupported array of rank 2"},
        MalformedCase{"UnknownArrayType",
                      Header().Record(RecordType::BinaryArray).I32(1).U8(6).I32(1).bytes,
                      "unknown array type 6"},
        MalformedCase{
            "LowerBound",
            Header().Record(RecordType::BinaryArray).I32(1).U8(3).I32(1).I32(1).I32(4).bytes,
            "lower bound"},
        MalformedCase{"TooDeep", NestedArrays(100), "nested too deeply"},
        MalformedCase{"CutClassValues",
                      Header()
                          .Record(RecordType::SystemClassWithMembersAndTypes)
                          .I32(1)
                          .Str("C")
                          .I32(1)
                          .Str("m")
                          .Type(BinaryType::Primitive)
                          .Type(PrimitiveType::Int64)
                          .Raw({1, 2})
                          .bytes,
                      "reading an Int64"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

// Counterpart to the row TooDeep with 100 levels: a limit that protects the call stack must still
// let 64 levels through.
TEST(NrbfReader, AcceptsNestingUpToItsLimit) {
    EXPECT_TRUE(NrbfReader::Read(NestedArrays(64)).IsOk());
}

TEST(NrbfReader, RefusesTheReferenceFileCutAtAnyLength) {
    std::vector<uint8_t> golden = Golden();
    // Stops one byte short of the full file, which must read. Even the longest cut lacks the
    // message end, so the reader has to insist on it and cannot accept a graph that merely looks
    // complete.
    for (size_t length = 0; length < golden.size(); ++length) {
        // A span over the front of the vector, so no copy is made for each length, and length 0 is
        // a valid empty input.
        auto read = NrbfReader::Read(std::span(golden.data(), length));
        EXPECT_FALSE(read.IsOk()) << "cut at " << length;
        EXPECT_FALSE(read.Error().empty());
    }
}

// Whatever a damaged file holds: an error, or a graph the writer can write and the reader can
// read again.
TEST(NrbfReader, SurvivesRandomDamageToTheReferenceFile) {
    const std::vector<uint8_t> golden = Golden();
    // The seed is fixed and the C++ standard defines the sequence of mt19937, so each run damages
    // the file in the same way. The remainder is used instead of a distribution, whose results may
    // differ between standard libraries.
    std::mt19937 random(20240613);
    // Limits of a signed 32-bit number, along with -1, 0 and 1: the bytes most likely to upset a
    // check on a count, a length or an id.
    const uint32_t extremes[] = {0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0, 1};
    for (int round = 0; round < 2000; ++round) {
        // Damage does not add up across rounds, but the generator runs on. To repeat a reported
        // round, the ones before it must run too.
        std::vector<uint8_t> bytes = golden;
        int damage = 1 + static_cast<int>(random() % 4);
        // One to four changes. The check for an empty vector keeps the remainder below from
        // dividing by zero.
        for (int i = 0; i < damage && !bytes.empty(); ++i) {
            size_t at = random() % bytes.size();
            switch (random() % 4) {
                case 0:
                    // The new byte may equal the old one, so a round can leave the file intact.
                    // That is why success is allowed below.
                    bytes[at] = static_cast<uint8_t>(random());
                    break;
                case 1:
                    // Removing or inserting a byte shifts everything after it, so the reader meets
                    // text and numbers where it expects record types.
                    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                case 2:
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 static_cast<uint8_t>(random()));
                    break;
                default:
                    // Overwrites up to four bytes, fewer near the end of the file. Byte b takes
                    // the bits from 8 * b on, lowest first, as numbers are stored in the stream.
                    for (int b = 0; b < 4 && at + static_cast<size_t>(b) < bytes.size(); ++b) {
                        bytes[at + static_cast<size_t>(b)] =
                            static_cast<uint8_t>(extremes[random() % 5] >> (8 * b));
                    }
            }
        }
        auto read = NrbfReader::Read(bytes);
        // A refusal is a good outcome as long as it says why.
        if (!read) {
            EXPECT_FALSE(read.Error().empty());
            continue;
        }
        // The reader must accept nothing that the writer cannot express, so loosening a check in
        // the reader can fail here. The bytes are not compared with the input, which may hold
        // valid forms that the writer does not use.
        auto written = NrbfWriter::Write(read.Get());
        // ASSERT_TRUE ends the test here, because the next line needs the written bytes.
        ASSERT_TRUE(written.IsOk()) << "round " << round << ": " << written.Error();
        EXPECT_TRUE(NrbfReader::Read(written.Get()).IsOk()) << "round " << round;
    }
}

}  // namespace
}  // namespace engine::nrbf
