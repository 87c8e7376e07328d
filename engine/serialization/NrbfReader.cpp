// The record-by-record reader of object graphs.
#include "engine/serialization/NrbfReader.h"

#include "engine/serialization/ByteCursor.h"

#include <string>
#include <unordered_map>

namespace engine::nrbf {

namespace {

// Turns a byte stream into a Graph in three steps run by ReadSession: the header, the records up
// to the message end, then a check of the finished graph. Objects nest, so ReadObject, the class
// and array readers and ReadItem call one another, and DepthGuard bounds that recursion. The
// stream knows objects by id and the graph by index; RefTo and Define join the two, also when a
// reference comes before its object. Methods return false on failure, with the reason in the
// session's error or the cursor's. Member and array counts are checked before memory is sized from
// them.
constexpr int MAX_DEPTH = 64;
// Array slots the whole stream may claim: a few per input byte, plus room for small sparse
// arrays. Null runs make slots cheap in bytes, so they are counted against this, not the input.
constexpr size_t SLOTS_PER_BYTE = 4;
// Lets a short stream hold an array that is mainly nulls: 100 bytes give 4 * 100 + 65536 = 65936
// slots.
constexpr size_t BASE_SLOTS = 1 << 16;
constexpr int32_t MAJOR_VERSION = 1;
constexpr int32_t MINOR_VERSION = 0;
constexpr uint8_t MAX_BINARY_TYPE = 7;
constexpr uint8_t MAX_ARRAY_TYPE = 5;
// Array types from this code up to MAX_ARRAY_TYPE have a lower bound after their length, which
// ReadBinaryArray has to read.
constexpr uint8_t FIRST_OFFSET_ARRAY_TYPE = 3;

// The record types that define an object with an id. ReadObject relies on this test having been
// made, as its default case takes whatever is left for a string array.
bool IsObjectRecord(uint8_t type) {
    switch (static_cast<RecordType>(type)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

// Counts one nesting level for as long as it lives, so each way out of ReadObject, including the
// failing ones, gives the level back. Copying is disabled because a copy would decrease the count
// a second time.
class DepthGuard {
  public:
    explicit DepthGuard(int& depth) : depth(depth) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

  private:
    int& depth;
};

// The state of reading one stream. Run moves the graph out at the end, so a session serves one
// read.
class ReadSession {
  public:
    explicit ReadSession(std::span<const uint8_t> bytes)
        : in(bytes), slotBudget(SLOTS_PER_BYTE * bytes.size() + BASE_SLOTS) {}

    Result<Graph> Run();

  private:
    bool ReadHeader(int32_t& rootId);
    bool ReadRecords();
    bool Resolve(int32_t rootId);
    bool CheckKinds();
    bool Fits(const TypeInfo& type, const Value& value) const;
    bool ReadLibrary();
    bool ReadObject(uint8_t type, NodeRef& out);
    bool ReadClass(bool withTypes, bool system, NodeRef& out);
    bool ReadClassWithId(NodeRef& out);
    bool ReadMemberInfo(ClassLayout& layout, bool withTypes);
    bool ReadBinaryType(TypeInfo& type);
    bool ReadAdditionalInfo(TypeInfo& type);
    bool ReadLibraryName(std::string& name);
    bool ReadValues(const std::shared_ptr<const ClassLayout>& layout, int32_t id, NodeRef& out);
    bool ReadString(NodeRef& out);
    bool ReadPrimitiveArray(NodeRef& out);
    bool ReadSingleArray(BinaryType elementType, NodeRef& out);
    bool ReadBinaryArray(NodeRef& out);
    bool ReadRawElements(PrimitiveType type, int32_t length, std::vector<Value>& out);
    bool ReadItems(int32_t length, std::vector<Value>& out);
    bool ReadItem(Value& out, size_t* nullRun);
    bool ReadNullRun(uint8_t type, size_t* nullRun, Value& out);
    bool ReadMember(const TypeInfo& type, Value& out);
    bool ReadRaw(PrimitiveType type, Value& out);
    bool CheckPrimitive(uint8_t code, PrimitiveType& out);
    bool Define(int32_t id, Node node, NodeRef& out);
    NodeRef RefTo(int32_t id);
    bool Fail(const std::string& message);

    ByteCursor in;
    Graph graph;
    // Holds ids that have been defined or just referred to; `defined` tells which.
    std::unordered_map<int32_t, NodeRef> nodeOfId;
    // Parallel to the graph's nodes, as is `defined`: wherever a node is added, both get one
    // entry, so a node index is valid in all three.
    std::vector<int32_t> idOfNode;
    std::vector<bool> defined;
    std::unordered_map<int32_t, std::string> libraries;
    // Layouts by the id of the class object that brought them. Objects read by ClassWithId are
    // entered too, so a later record may name either one as its source.
    std::unordered_map<int32_t, std::shared_ptr<const ClassLayout>> layoutOfObject;
    size_t slotBudget;
    int depth = 0;
    std::string error;
};

// The steps depend on their order: Resolve needs the complete set of records and the root id from
// the header. An empty `error` after a failure means that a cursor read failed, so its text is
// used.
Result<Graph> ReadSession::Run() {
    int32_t rootId = 0;
    if (ReadHeader(rootId) && ReadRecords() && Resolve(rootId))
        return Result<Graph>::Ok(std::move(graph));
    return Result<Graph>::Fail(error.empty() ? in.Error() : error);
}

bool ReadSession::Fail(const std::string& message) {
    if (error.empty())
        error = message + " (offset " + std::to_string(in.Offset()) + ")";
    return false;
}

bool ReadSession::ReadHeader(int32_t& rootId) {
    uint8_t type = 0;
    int32_t headerId = 0;
    int32_t major = 0;
    int32_t minor = 0;
    if (!in.U8(type))
        return false;
    if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
        return Fail("not a serialized object stream: no header");
    }
    if (!in.I32(rootId) || !in.I32(headerId) || !in.I32(major) || !in.I32(minor))
        return false;
    if (major != MAJOR_VERSION || minor != MINOR_VERSION)
        return Fail("unsupported format version");
    return true;
}

bool ReadSession::ReadRecords() {
    for (;;) {
        if (in.Remaining() == 0)
            return Fail("no message end");
        uint8_t type = 0;
        NodeRef node;
        if (!in.U8(type))
            return false;
        if (type == static_cast<uint8_t>(RecordType::MessageEnd))
            return true;
        if (type == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
            if (!ReadLibrary())
                return false;
        } else if (IsObjectRecord(type)) {
            if (!ReadObject(type, node))
                return false;
        } else {
            return Fail("unexpected record type " + std::to_string(type));
        }
    }
}

bool ReadSession::Resolve(int32_t rootId) {
    // This comes before CheckKinds, which reads through the layout of class objects and follows
    // references; a node still held open has no content to check.
    for (size_t i = 0; i < defined.size(); ++i) {
        if (!defined[i]) {
            return Fail("reference to object " + std::to_string(idOfNode[i]) +
                        ", which is missing");
        }
    }
    if (!CheckKinds())
        return false;
    auto root = nodeOfId.find(rootId);
    if (root == nodeOfId.end())
        return Fail("the root object is missing");
    graph.SetRoot(root->second);
    return true;
}

// Once every reference is resolved: each value must be of a kind its declared type allows.
bool ReadSession::CheckKinds() {
    for (size_t i = 0; i < graph.Size(); ++i) {
        const Node& node = graph.At(NodeRef{static_cast<uint32_t>(i)});
        if (const auto* object = std::get_if<ClassObject>(&node)) {
            const auto& members = object->layout->members;
            for (size_t m = 0; m < members.size(); ++m) {
                // ReadValues makes one value per layout member, so `m` is in range for both.
                if (!Fits(members[m].type, object->values[m])) {
                    return Fail(object->layout->name + "." + members[m].name +
                                ": a value of the wrong kind");
                }
            }
        } else if (const auto* array = std::get_if<ArrayObject>(&node)) {
            for (const Value& element : array->elements) {
                if (!Fits(array->elementType, element)) {
                    return Fail("array " + std::to_string(idOfNode[i]) +
                                ": an element of the wrong kind");
                }
            }
        }
    }
    return true;
}

bool ReadSession::Fits(const TypeInfo& type, const Value& value) const {
    // Values of a primitive type were decoded by that declaration, so there is nothing left to
    // compare, and a null is accepted for the other types.
    if (type.binaryType == BinaryType::Primitive || std::holds_alternative<Null>(value)) {
        return true;
    }
    if (const NodeRef* ref = std::get_if<NodeRef>(&value)) {
        return FitsDeclaredType(type, graph.At(*ref));
    }
    // What remains is a primitive stored directly in the value, which a member or array can hold
    // just when it is declared as Object.
    return type.binaryType == BinaryType::Object;
}

bool ReadSession::ReadLibrary() {
    int32_t id = 0;
    std::string name;
    if (!in.I32(id) || !in.String(name))
        return false;
    // An empty name would make the library's classes look like system classes.
    if (name.empty())
        return Fail("library " + std::to_string(id) + " has no name");
    if (!libraries.emplace(id, std::move(name)).second) {
        return Fail("library " + std::to_string(id) + " declared twice");
    }
    return true;
}

bool ReadSession::ReadObject(uint8_t type, NodeRef& out) {
    // Counted before the test, so an object at the top level has depth 1 and the 65th level fails.
    DepthGuard guard(depth);
    if (depth > MAX_DEPTH)
        return Fail("objects nested too deeply");
    switch (static_cast<RecordType>(type)) {
        case RecordType::ClassWithId:
            return ReadClassWithId(out);
        case RecordType::SystemClassWithMembers:
            return ReadClass(false, true, out);
        case RecordType::ClassWithMembers:
            return ReadClass(false, false, out);
        case RecordType::SystemClassWithMembersAndTypes:
            return ReadClass(true, true, out);
        case RecordType::ClassWithMembersAndTypes:
            return ReadClass(true, false, out);
        case RecordType::BinaryObjectString:
            return ReadString(out);
        case RecordType::BinaryArray:
            return ReadBinaryArray(out);
        case RecordType::ArraySinglePrimitive:
            return ReadPrimitiveArray(out);
        case RecordType::ArraySingleObject:
            return ReadSingleArray(BinaryType::Object, out);
        // IsObjectRecord has let through nothing else, so this is ArraySingleString.
        default:
            return ReadSingleArray(BinaryType::String, out);
    }
}

// `system` classes have no library id in the stream and keep an empty library name; others have it
// after the member information and before the values.
bool ReadSession::ReadClass(bool withTypes, bool system, NodeRef& out) {
    int32_t id = 0;
    ClassLayout layout;
    if (!in.I32(id) || !in.String(layout.name) || !ReadMemberInfo(layout, withTypes))
        return false;
    if (!system && !ReadLibraryName(layout.libraryName))
        return false;
    auto shared = std::make_shared<const ClassLayout>(std::move(layout));
    return ReadValues(shared, id, out);
}

bool ReadSession::ReadClassWithId(NodeRef& out) {
    int32_t id = 0;
    int32_t metadataId = 0;
    if (!in.I32(id) || !in.I32(metadataId))
        return false;
    // The class object named here must have begun earlier in the stream. It need not be finished:
    // ReadValues enters a layout before it reads the values.
    auto metadata = layoutOfObject.find(metadataId);
    if (metadata == layoutOfObject.end()) {
        return Fail("ClassWithId refers to unknown class object " + std::to_string(metadataId));
    }
    return ReadValues(metadata->second, id, out);
}

bool ReadSession::ReadMemberInfo(ClassLayout& layout, bool withTypes) {
    int32_t count = 0;
    if (!in.I32(count))
        return false;
    // Every member name takes at least one byte.
    if (count < 0 || static_cast<size_t>(count) > in.Remaining()) {
        return Fail("member count out of range");
    }
    layout.members.resize(static_cast<size_t>(count));
    for (MemberInfo& member : layout.members) {
        if (!in.String(member.name))
            return false;
    }
    if (!withTypes)
        return true;
    // Type codes for the whole member list come first, then the additional info, so the loops
    // cannot be merged. For an Int32 member followed by a string member, the stream has two type
    // codes and then one primitive code, which belongs to the first.
    for (MemberInfo& member : layout.members) {
        if (!ReadBinaryType(member.type))
            return false;
    }
    for (MemberInfo& member : layout.members) {
        if (!ReadAdditionalInfo(member.type))
            return false;
    }
    return true;
}

bool ReadSession::ReadBinaryType(TypeInfo& type) {
    uint8_t code = 0;
    if (!in.U8(code))
        return false;
    if (code > MAX_BINARY_TYPE)
        return Fail("unknown binary type " + std::to_string(code));
    type.binaryType = static_cast<BinaryType>(code);
    return true;
}

bool ReadSession::ReadAdditionalInfo(TypeInfo& type) {
    uint8_t code = 0;
    switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return in.U8(code) && CheckPrimitive(code, type.primitiveType);
        case BinaryType::SystemClass:
            return in.String(type.className);
        case BinaryType::Class:
            return in.String(type.className) && ReadLibraryName(type.libraryName);
        default:
            return true;
    }
}

bool ReadSession::ReadLibraryName(std::string& name) {
    int32_t id = 0;
    if (!in.I32(id))
        return false;
    // A library has to be declared before a class that uses it; unlike object ids, library ids
    // cannot be referred to in advance.
    auto library = libraries.find(id);
    if (library == libraries.end())
        return Fail("unknown library " + std::to_string(id));
    name = library->second;
    return true;
}

bool ReadSession::CheckPrimitive(uint8_t code, PrimitiveType& out) {
    auto type = static_cast<PrimitiveType>(code);
    // A size of zero marks a type this reader does not take. Passing here also guarantees a
    // non-zero divisor in ReadRawElements.
    if (PrimitiveSize(type) == 0)
        return Fail("unsupported primitive type " + std::to_string(code));
    out = type;
    return true;
}

bool ReadSession::ReadValues(const std::shared_ptr<const ClassLayout>& layout, int32_t id,
                             NodeRef& out) {
    // Entered before the values are read, so an object nested in this one can reuse the layout
    // through ClassWithId. It also catches a repeated class id before its values are read.
    if (!layoutOfObject.emplace(id, layout).second) {
        return Fail("object " + std::to_string(id) + " defined twice");
    }
    // Every value takes at least one byte.
    if (layout->members.size() > in.Remaining())
        return Fail("class values cut short");
    std::vector<Value> values(layout->members.size());
    for (size_t i = 0; i < values.size(); ++i) {
        if (!ReadMember(layout->members[i].type, values[i]))
            return false;
    }
    // The node is filled in last, after nested objects got theirs. If a value refers back to this
    // object, a placeholder exists by now and Define fills it.
    return Define(id, ClassObject{layout, std::move(values)}, out);
}

bool ReadSession::ReadString(NodeRef& out) {
    int32_t id = 0;
    std::string text;
    if (!in.I32(id) || !in.String(text))
        return false;
    return Define(id, StringObject{std::move(text)}, out);
}

bool ReadSession::ReadPrimitiveArray(NodeRef& out) {
    int32_t id = 0;
    int32_t length = 0;
    uint8_t code = 0;
    PrimitiveType type = PrimitiveType::None;
    if (!in.I32(id) || !in.I32(length) || !in.U8(code) || !CheckPrimitive(code, type))
        return false;
    std::vector<Value> elements;
    if (!ReadRawElements(type, length, elements))
        return false;
    return Define(id, ArrayObject{TypeInfo::Primitive(type), std::move(elements)}, out);
}

bool ReadSession::ReadSingleArray(BinaryType elementType, NodeRef& out) {
    int32_t id = 0;
    int32_t length = 0;
    if (!in.I32(id) || !in.I32(length))
        return false;
    TypeInfo type{elementType, PrimitiveType::None, {}, {}};
    std::vector<Value> elements;
    if (!ReadItems(length, elements))
        return false;
    return Define(id, ArrayObject{std::move(type), std::move(elements)}, out);
}

bool ReadSession::ReadBinaryArray(NodeRef& out) {
    int32_t id = 0;
    uint8_t arrayType = 0;
    int32_t rank = 0;
    int32_t length = 0;
    int32_t lowerBound = 0;
    if (!in.I32(id) || !in.U8(arrayType) || !in.I32(rank))
        return false;
    if (arrayType > MAX_ARRAY_TYPE)
        return Fail("unknown array type " + std::to_string(arrayType));
    if (rank != 1)
        return Fail("unsupported array of rank " + std::to_string(rank));
    if (!in.I32(length))
        return false;
    if (arrayType >= FIRST_OFFSET_ARRAY_TYPE && !in.I32(lowerBound))
        return false;
    if (lowerBound != 0)
        return Fail("unsupported array with a lower bound");
    TypeInfo type;
    if (!ReadBinaryType(type) || !ReadAdditionalInfo(type))
        return false;
    std::vector<Value> elements;
    // Elements of a primitive type follow as bare values, others as records with a type byte.
    bool read = type.binaryType == BinaryType::Primitive
                    ? ReadRawElements(type.primitiveType, length, elements)
                    : ReadItems(length, elements);
    return read && Define(id, ArrayObject{std::move(type), std::move(elements)}, out);
}

bool ReadSession::ReadRawElements(PrimitiveType type, int32_t length, std::vector<Value>& out) {
    auto size = static_cast<size_t>(PrimitiveSize(type));
    // Dividing the remaining bytes avoids multiplying the length, which could overflow where
    // size_t is narrow. With 10 bytes left and 4-byte elements, 10 / 4 = 2, so a length of 3 is
    // refused.
    if (length < 0 || static_cast<size_t>(length) > in.Remaining() / size) {
        return Fail("array length out of range");
    }
    out.resize(static_cast<size_t>(length));
    for (Value& element : out) {
        if (!ReadRaw(type, element))
            return false;
    }
    return true;
}

bool ReadSession::ReadItems(int32_t length, std::vector<Value>& out) {
    if (length < 0 || static_cast<size_t>(length) > slotBudget) {
        return Fail("array length out of range");
    }
    // Charged before the elements are read, so arrays nested in this one draw on what is left.
    slotBudget -= static_cast<size_t>(length);
    auto count = static_cast<size_t>(length);
    out.reserve(count);
    while (out.size() < count) {
        Value item;
        size_t nullRun = 0;
        if (!ReadItem(item, &nullRun))
            return false;
        // The loop condition keeps the subtraction from wrapping. In an array of 5 with one
        // element read, a run of 4 fills it and a run of 5 fails.
        if (nullRun > count - out.size())
            return Fail("null run past the end of the array");
        // Zero means that ReadItem delivered a value; a single null arrives as a run of 1 and is
        // added by the resize.
        if (nullRun == 0)
            out.push_back(item);
        out.resize(out.size() + nullRun);
    }
    return true;
}

bool ReadSession::ReadMember(const TypeInfo& type, Value& out) {
    // A primitive member has no record type byte, so reading it as an item would take its first
    // data byte for one.
    if (type.binaryType == BinaryType::Primitive)
        return ReadRaw(type.primitiveType, out);
    return ReadItem(out, nullptr);
}

// One value record of a member or an array element; null runs only where `nullRun` is given.
bool ReadSession::ReadItem(Value& out, size_t* nullRun) {
    for (;;) {
        uint8_t type = 0;
        if (!in.U8(type))
            return false;
        switch (static_cast<RecordType>(type)) {
            case RecordType::BinaryLibrary:
                if (!ReadLibrary())
                    return false;
                continue;
            case RecordType::ObjectNull:
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple:
                return ReadNullRun(type, nullRun, out);
            case RecordType::MemberReference: {
                int32_t id = 0;
                if (!in.I32(id))
                    return false;
                // The object may not have been read yet, so its kind is checked later, in
                // CheckKinds.
                out = RefTo(id);
                return true;
            }
            case RecordType::MemberPrimitiveTyped: {
                uint8_t code = 0;
                PrimitiveType primitive = PrimitiveType::None;
                return in.U8(code) && CheckPrimitive(code, primitive) && ReadRaw(primitive, out);
            }
            default:
                break;
        }
        if (!IsObjectRecord(type))
            return Fail("unexpected record type " + std::to_string(type));
        NodeRef node;
        if (!ReadObject(type, node))
            return false;
        out = node;
        return true;
    }
}

bool ReadSession::ReadNullRun(uint8_t type, size_t* nullRun, Value& out) {
    out = Null{};
    if (type == static_cast<uint8_t>(RecordType::ObjectNull)) {
        if (nullRun != nullptr)
            *nullRun = 1;
        return true;
    }
    // A member takes one value, so a run has no place to go; ReadMember passes nullptr to say so.
    if (nullRun == nullptr)
        return Fail("a run of nulls outside an array");
    int32_t count = 0;
    uint8_t shortCount = 0;
    if (type == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)) {
        if (!in.U8(shortCount))
            return false;
        count = shortCount;
    } else if (!in.I32(count)) {
        return false;
    }
    // A count of zero would reach ReadItems as the sign for a delivered value and add an element.
    if (count <= 0)
        return Fail("empty run of nulls");
    *nullRun = static_cast<size_t>(count);
    return true;
}

// Reads into a local of the exact type, so the Value holds that alternative. MemberReader asks for
// the same types and does not convert.
bool ReadSession::ReadRaw(PrimitiveType type, Value& out) {
    uint8_t flag = 0;
    int32_t int32 = 0;
    int64_t int64 = 0;
    float single = 0;
    double real = 0;
    switch (type) {
        case PrimitiveType::Boolean:
            if (!in.U8(flag))
                return false;
            out = flag != 0;
            return true;
        case PrimitiveType::Int32:
            if (!in.I32(int32))
                return false;
            out = int32;
            return true;
        case PrimitiveType::Int64:
            if (!in.I64(int64))
                return false;
            out = int64;
            return true;
        case PrimitiveType::Single:
            if (!in.F32(single))
                return false;
            out = single;
            return true;
        case PrimitiveType::Double:
            if (!in.F64(real))
                return false;
            out = real;
            return true;
        default:
            return Fail("unsupported primitive type " + std::string(PrimitiveName(type)));
    }
}

// Two cases: a new id gets a new node, while an id referred to earlier has its placeholder filled
// in place. The index stays the same, so values that already hold it now refer to the object. An
// id with finished content is refused.
bool ReadSession::Define(int32_t id, Node node, NodeRef& out) {
    auto known = nodeOfId.find(id);
    if (known == nodeOfId.end()) {
        out = graph.Add(std::move(node));
        nodeOfId.emplace(id, out);
        idOfNode.push_back(id);
        defined.push_back(true);
        return true;
    }
    out = known->second;
    if (defined[out.index])
        return Fail("object " + std::to_string(id) + " defined twice");
    graph.At(out) = std::move(node);
    defined[out.index] = true;
    return true;
}

// A reference may come before its object; the node is held open until the object arrives.
NodeRef ReadSession::RefTo(int32_t id) {
    auto known = nodeOfId.find(id);
    if (known != nodeOfId.end())
        return known->second;
    NodeRef placeholder = graph.Add(Node{});
    nodeOfId.emplace(id, placeholder);
    idOfNode.push_back(id);
    defined.push_back(false);
    return placeholder;
}

}  // namespace

// Each call has its own session, so ids, libraries and the slot budget do not carry over between
// streams.
Result<Graph> NrbfReader::Read(std::span<const uint8_t> bytes) {
    return ReadSession(bytes).Run();
}

}  // namespace engine::nrbf
