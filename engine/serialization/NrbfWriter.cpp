// The breadth-first writer of object graphs.
#include "engine/serialization/NrbfWriter.h"

#include <bit>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::nrbf {

namespace {

// Turns a graph into one byte stream in a single pass over a queue of nodes. Run gives the root an
// id, writes the header and then writes queued nodes in turn; WriteReference gives ids to the
// nodes they refer to, writes new strings in place and queues other new nodes. Object ids and
// library ids come from the same counter, so the order of lookups and library declarations decides
// the numbers in the output. A failing step stores its message in problem and returns false,
// callers put their position in front of it, and Run drops the bytes written so far.
constexpr int32_t HEADER_ID = -1;
constexpr int32_t MAJOR_VERSION = 1;
constexpr int32_t MINOR_VERSION = 0;
// The largest run whose length fits the single count byte of ObjectNullMultiple256.
constexpr size_t MAX_NULLS_SHORT_RUN = 255;

// Collects the output. Integers go out lowest byte first whatever the host's byte order, because
// the shifts work on the value: 0x01020304 becomes 04 03 02 01.
class ByteSink {
  public:
    void U8(uint8_t value) { bytes.push_back(value); }
    void Record(RecordType type) { U8(static_cast<uint8_t>(type)); }
    void U32(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            U8(static_cast<uint8_t>(value >> shift));
    }
    void U64(uint64_t value) {
        for (int shift = 0; shift < 64; shift += 8)
            U8(static_cast<uint8_t>(value >> shift));
    }
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    // The length prefix counts bytes, not characters, and holds seven bits per byte, lowest group
    // first, with the high bit set while more follow. A length of 300 gives AC 02, and an empty
    // string gives a single 0 byte.
    void String(std::string_view text) {
        size_t length = text.size();
        while (length >= 0x80) {
            U8(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        U8(static_cast<uint8_t>(length));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    std::vector<uint8_t> bytes;
};

// Why a type cannot be written, or empty when it can.
std::string TypeProblem(const TypeInfo& type) {
    bool primitive =
        type.binaryType == BinaryType::Primitive || type.binaryType == BinaryType::PrimitiveArray;
    if (primitive && PrimitiveSize(type.primitiveType) == 0) {
        return "unsupported primitive type " + std::string(PrimitiveName(type.primitiveType));
    }
    // An empty library name marks a system class in this model, while a Class entry has to be
    // followed by a library id.
    if (type.binaryType == BinaryType::Class && type.libraryName.empty()) {
        return "class type " + type.className + " has no library";
    }
    return {};
}

bool IsArrayType(BinaryType type) {
    return type == BinaryType::PrimitiveArray || type == BinaryType::StringArray ||
           type == BinaryType::ObjectArray;
}

// Serves one Run: its ids and tables describe a single stream, and Run moves the bytes out. It
// keeps a reference to the graph and raw pointers to its layouts, so the graph must stay alive and
// unchanged meanwhile.
class WriteSession {
  public:
    explicit WriteSession(const Graph& graph) : graph(graph), ids(graph.Size(), 0) {}

    Result<std::vector<uint8_t>> Run();

  private:
    // isNew is true the first time a node gets an id; the caller must then write the node or queue
    // it, or the id would refer to nothing in the stream.
    struct Lookup {
        int32_t id;
        bool isNew;
    };

    Lookup LookUp(NodeRef node);
    int32_t LibraryId(const std::string& name);
    void DeclareLibraries(const ClassLayout& layout);
    std::optional<int32_t> WrittenClass(const ClassLayout& layout) const;
    bool WriteNode(NodeRef node);
    bool WriteClass(int32_t id, const ClassObject& object);
    void WriteClassHeader(int32_t id, const ClassLayout& layout);
    void WriteAdditionalInfo(const TypeInfo& type);
    bool WriteArray(int32_t id, const ArrayObject& array);
    bool WritePrimitiveElements(const ArrayObject& array);
    bool WriteElements(const TypeInfo& elementType, const std::vector<Value>& elements);
    void WriteNulls(size_t count);
    bool WriteMember(const TypeInfo& type, const Value& value);
    bool WriteReference(const TypeInfo& type, const Value& value);
    bool WritePrimitive(PrimitiveType type, const Value& value);
    bool Problem(std::string text);

    const Graph& graph;
    ByteSink out;
    // Starts at 1, which leaves 0 free to mean "no id yet" in ids.
    int32_t nextId = 1;
    std::vector<int32_t> ids;  // per node; 0 until the node has an id
    // Index of the node looked up last; empty at the start and after a new library has taken an
    // id.
    std::optional<uint32_t> previous;
    // Nodes that have an id but no record yet. A node enters once, since only its first lookup is
    // new.
    std::deque<NodeRef> queue;
    std::map<std::string, int32_t, std::less<>> libraries;
    // Each layout already written in full, with the id of the object that carried it; ClassWithId
    // records point back to that id.
    std::vector<std::pair<const ClassLayout*, int32_t>> classes;
    std::string problem;
};

Result<std::vector<uint8_t>> WriteSession::Run() {
    using Out = Result<std::vector<uint8_t>>;
    std::optional<NodeRef> root = graph.Root();
    if (!root || !graph.Contains(*root))
        return Out::Fail("the graph has no root");
    // The header carries the root's id, so the lookup has to come first. As the first lookup of
    // the session it gives 1.
    Lookup rootId = LookUp(*root);
    out.Record(RecordType::SerializedStreamHeader);
    out.I32(rootId.id);
    out.I32(HEADER_ID);
    out.I32(MAJOR_VERSION);
    out.I32(MINOR_VERSION);
    queue.push_back(*root);
    while (!queue.empty()) {
        NodeRef next = queue.front();
        queue.pop_front();
        if (!WriteNode(next))
            return Out::Fail(problem);
    }
    out.Record(RecordType::MessageEnd);
    return Out::Ok(std::move(out.bytes));
}

// Mirrors the runtime's id generator: every lookup but a repeat of the one just before uses up
// an id number, even when the object already has an id.
WriteSession::Lookup WriteSession::LookUp(NodeRef node) {
    // An empty previous equals no index, so the lookup after a new library takes a number even for
    // the same node.
    if (previous == node.index)
        return {ids[node.index], false};
    previous = node.index;
    // For lookups A, A, B, A, C the ids are 1, 1, 2, 1, 4: the repeated A takes no number, but the
    // later A uses up 3 although it keeps id 1.
    int32_t number = nextId++;
    if (ids[node.index] != 0)
        return {ids[node.index], false};
    ids[node.index] = number;
    return {number, true};
}

// Writes the library record at once when the name is new, so call it before starting the record
// that needs the id; otherwise the library record would land in the middle of it.
int32_t WriteSession::LibraryId(const std::string& name) {
    auto known = libraries.find(name);
    if (known != libraries.end())
        return known->second;
    int32_t id = nextId++;
    previous.reset();
    libraries.emplace(name, id);
    out.Record(RecordType::BinaryLibrary);
    out.I32(id);
    out.String(name);
    return id;
}

// Runs for every class object, but known names write nothing and use no number. The class's own
// library comes before those of its members, which fixes their ids.
void WriteSession::DeclareLibraries(const ClassLayout& layout) {
    if (!layout.IsSystem())
        LibraryId(layout.libraryName);
    for (const MemberInfo& member : layout.members) {
        if (member.type.binaryType == BinaryType::Class)
            LibraryId(member.type.libraryName);
    }
}

std::optional<int32_t> WriteSession::WrittenClass(const ClassLayout& layout) const {
    for (const auto& [known, id] : classes) {
        // The pointer test is a shortcut; equal layouts held in separate allocations also share
        // one header. The same class name with different members does not match and gets a header
        // of its own.
        if (known == &layout || *known == layout)
            return id;
    }
    return std::nullopt;
}

// Returns false so that callers can fail in one statement. Callers wrap the inner text, giving
// messages such as "Player.health: expected Int32".
bool WriteSession::Problem(std::string text) {
    problem = std::move(text);
    return false;
}

bool WriteSession::WriteNode(NodeRef node) {
    int32_t id = ids[node.index];
    const Node& content = graph.At(node);
    if (const auto* object = std::get_if<ClassObject>(&content))
        return WriteClass(id, *object);
    if (const auto* array = std::get_if<ArrayObject>(&content))
        return WriteArray(id, *array);
    // Only a string that is the graph's root gets here; WriteReference writes the others in place
    // and never queues them.
    out.Record(RecordType::BinaryObjectString);
    out.I32(id);
    out.String(std::get<StringObject>(content).text);
    return true;
}

bool WriteSession::WriteClass(int32_t id, const ClassObject& object) {
    if (!object.layout)
        return Problem("a class object has no layout");
    const ClassLayout& layout = *object.layout;
    // The loop over the members below indexes values by member position and relies on equal sizes.
    if (object.values.size() != layout.members.size()) {
        return Problem(layout.name + ": the values do not match the members");
    }
    // Types are checked before libraries are declared, so a Class member without a library never
    // puts an empty name into the table.
    for (const MemberInfo& member : layout.members) {
        std::string typeProblem = TypeProblem(member.type);
        if (!typeProblem.empty())
            return Problem(layout.name + "." + member.name + ": " + typeProblem);
    }
    DeclareLibraries(layout);
    if (std::optional<int32_t> metadataId = WrittenClass(layout)) {
        out.Record(RecordType::ClassWithId);
        out.I32(id);
        out.I32(*metadataId);
    } else {
        WriteClassHeader(id, layout);
        // The id stored is this object's own, because later ClassWithId records name the object
        // that carried the layout.
        classes.emplace_back(&layout, id);
    }
    for (size_t i = 0; i < layout.members.size(); ++i) {
        if (!WriteMember(layout.members[i].type, object.values[i])) {
            return Problem(layout.name + "." + layout.members[i].name + ": " + problem);
        }
    }
    return true;
}

// Member data goes out by column: all names, then all type codes, then the extra type info. For an
// Int32 member a and a String member b that is a, b, the codes 0 and 1, then 8 for Int32 and
// nothing for the string.
void WriteSession::WriteClassHeader(int32_t id, const ClassLayout& layout) {
    out.Record(layout.IsSystem() ? RecordType::SystemClassWithMembersAndTypes
                                 : RecordType::ClassWithMembersAndTypes);
    out.I32(id);
    out.String(layout.name);
    out.I32(static_cast<int32_t>(layout.members.size()));
    for (const MemberInfo& member : layout.members)
        out.String(member.name);
    for (const MemberInfo& member : layout.members) {
        out.U8(static_cast<uint8_t>(member.type.binaryType));
    }
    for (const MemberInfo& member : layout.members)
        WriteAdditionalInfo(member.type);
    // The at() lookup, here and in WriteAdditionalInfo, throws for an undeclared name, so
    // DeclareLibraries must have run for this layout.
    if (!layout.IsSystem())
        out.I32(libraries.at(layout.libraryName));
}

void WriteSession::WriteAdditionalInfo(const TypeInfo& type) {
    switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out.U8(static_cast<uint8_t>(type.primitiveType));
            break;
        case BinaryType::SystemClass:
            out.String(type.className);
            break;
        case BinaryType::Class:
            out.String(type.className);
            out.I32(libraries.at(type.libraryName));
            break;
        // Strings, plain objects, string arrays and object arrays are fully described by their
        // type code.
        default:
            break;
    }
}

bool WriteSession::WriteArray(int32_t id, const ArrayObject& array) {
    const TypeInfo& type = array.elementType;
    std::string typeProblem = TypeProblem(type);
    if (!typeProblem.empty())
        return Problem("array: " + typeProblem);
    // The stream holds the length as a signed 32-bit number; this check also keeps the narrowing
    // casts here and in WriteNulls in range.
    if (array.elements.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        return Problem("array: too many elements");
    }
    auto length = static_cast<int32_t>(array.elements.size());
    switch (type.binaryType) {
        case BinaryType::Primitive:
            out.Record(RecordType::ArraySinglePrimitive);
            out.I32(id);
            out.I32(length);
            out.U8(static_cast<uint8_t>(type.primitiveType));
            // Primitive elements follow as raw values without a record each, so a null among them
            // is an error rather than a run.
            return WritePrimitiveElements(array);
        case BinaryType::String:
        case BinaryType::Object:
            out.Record(type.binaryType == BinaryType::String ? RecordType::ArraySingleString
                                                             : RecordType::ArraySingleObject);
            out.I32(id);
            out.I32(length);
            break;
        default:
            // Has to precede the BinaryArray record, whose type info ends with this library's id.
            if (type.binaryType == BinaryType::Class)
                LibraryId(type.libraryName);
            out.Record(RecordType::BinaryArray);
            out.I32(id);
            out.U8(IsArrayType(type.binaryType) ? 1 : 0);  // jagged or single
            out.I32(1);                                    // rank
            out.I32(length);
            out.U8(static_cast<uint8_t>(type.binaryType));
            WriteAdditionalInfo(type);
            break;
    }
    return WriteElements(type, array.elements);
}

bool WriteSession::WritePrimitiveElements(const ArrayObject& array) {
    for (size_t i = 0; i < array.elements.size(); ++i) {
        if (!WritePrimitive(array.elementType.primitiveType, array.elements[i])) {
            return Problem("array element " + std::to_string(i) + ": " + problem);
        }
    }
    return true;
}

// Nulls are only counted until a non-null element or the end is reached. Three nulls, a reference
// and a null give one run of 3, the reference and a single ObjectNull.
bool WriteSession::WriteElements(const TypeInfo& elementType, const std::vector<Value>& elements) {
    size_t nulls = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (std::holds_alternative<Null>(elements[i])) {
            ++nulls;
            continue;
        }
        WriteNulls(nulls);
        nulls = 0;
        if (!WriteReference(elementType, elements[i])) {
            return Problem("array element " + std::to_string(i) + ": " + problem);
        }
    }
    // Writes a run that reaches the end of the array; with no nulls pending it writes nothing.
    WriteNulls(nulls);
    return true;
}

// A count of 0 writes nothing, 1 a plain ObjectNull, 2 to 255 the form with a count byte, and 256
// or more the form with a 32-bit count.
void WriteSession::WriteNulls(size_t count) {
    if (count == 1) {
        out.Record(RecordType::ObjectNull);
    } else if (count > 1 && count <= MAX_NULLS_SHORT_RUN) {
        out.Record(RecordType::ObjectNullMultiple256);
        out.U8(static_cast<uint8_t>(count));
    } else if (count > MAX_NULLS_SHORT_RUN) {
        out.Record(RecordType::ObjectNullMultiple);
        out.I32(static_cast<int32_t>(count));
    }
}

bool WriteSession::WriteMember(const TypeInfo& type, const Value& value) {
    if (type.binaryType == BinaryType::Primitive)
        return WritePrimitive(type.primitiveType, value);
    return WriteReference(type, value);
}

bool WriteSession::WriteReference(const TypeInfo& type, const Value& value) {
    if (std::holds_alternative<Null>(value)) {
        out.Record(RecordType::ObjectNull);
        return true;
    }
    const NodeRef* ref = std::get_if<NodeRef>(&value);
    if (ref == nullptr) {
        // Only a member or element declared as Object may hold a primitive here; it is then
        // preceded by its type code, since the declaration does not tell it.
        if (type.binaryType != BinaryType::Object)
            return Problem("a primitive value in a reference");
        out.Record(RecordType::MemberPrimitiveTyped);
        out.U8(static_cast<uint8_t>(PrimitiveTypeOf(value)));
        return WritePrimitive(PrimitiveTypeOf(value), value);
    }
    if (!graph.Contains(*ref))
        return Problem("refers to no node");
    const Node& node = graph.At(*ref);
    if (!FitsDeclaredType(type, node))
        return Problem("refers to a node of another kind");
    // Comes after the checks because a lookup changes the numbering. It must happen once per
    // reference written, or later ids shift.
    Lookup lookup = LookUp(*ref);
    const auto* text = std::get_if<StringObject>(&node);
    if (text != nullptr && lookup.isNew) {
        out.Record(RecordType::BinaryObjectString);
        out.I32(lookup.id);
        out.String(text->text);
        return true;
    }
    // The reference goes out now and the node's record later. A cycle ends here, since a node seen
    // before is not queued again.
    if (lookup.isNew)
        queue.push_back(*ref);
    out.Record(RecordType::MemberReference);
    out.I32(lookup.id);
    return true;
}

bool WriteSession::WritePrimitive(PrimitiveType type, const Value& value) {
    // Also rejects null and references. After it exactly one of the branches below writes, because
    // a Value holds one alternative at a time.
    if (!HoldsPrimitive(value, type)) {
        return Problem("expected " + std::string(PrimitiveName(type)));
    }
    if (const bool* flag = std::get_if<bool>(&value))
        out.U8(*flag ? 1 : 0);
    if (const int32_t* number = std::get_if<int32_t>(&value))
        out.I32(*number);
    if (const int64_t* number = std::get_if<int64_t>(&value)) {
        out.U64(static_cast<uint64_t>(*number));
    }
    // Copies the bit pattern, so negative zero and NaN payloads are kept.
    if (const float* number = std::get_if<float>(&value))
        out.U32(std::bit_cast<uint32_t>(*number));
    if (const double* number = std::get_if<double>(&value)) {
        out.U64(std::bit_cast<uint64_t>(*number));
    }
    return true;
}

}  // namespace

Result<std::vector<uint8_t>> NrbfWriter::Write(const Graph& graph) {
    return WriteSession(graph).Run();
}

}  // namespace engine::nrbf
