// Conversion of object graphs to JSON.
#include "game/persistence/records/SaveGraphJson.h"

#include "engine/serialization/GenericList.h"

#include <charconv>
#include <cmath>
#include <variant>

namespace {

using engine::nrbf::ArrayObject;
using engine::nrbf::ClassObject;
using engine::nrbf::Graph;
using engine::nrbf::NodeRef;
using engine::nrbf::StringObject;
using engine::nrbf::Value;
using Json = nlohmann::ordered_json;

// Deeper than any save; a chain of references longer than this is cut off.
constexpr int MAX_DEPTH = 64;

// The float's shortest decimal form as a double, so 0.1f prints as 0.1.
double ShortestDouble(float number) {
    // Infinity and NaN have no decimal digits to shorten, so they are passed on unchanged.
    if (!std::isfinite(number))
        return number;
    char text[32];
    // Without a precision, to_chars writes the fewest digits that read back as the same float.
    // Widening 0.1f directly would give 0.10000000149011612; going through the text "0.1" gives
    // the double nearest to 0.1.
    auto written = std::to_chars(text, text + sizeof(text), number);
    double result = number;
    std::from_chars(text, written.ptr, result);
    return result;
}

// Works in two passes: Root first counts the references to each node, then walks down from the
// root. The counts have to be complete before printing starts, because an object needs its "$id"
// at its first appearance, before later references are met. Both vectors are indexed by node
// index, so a reference is checked against the graph before it is used.
class JsonBuilder {
  public:
    explicit JsonBuilder(const Graph& graph)
        : graph(graph), incoming(graph.Size(), 0), jsonIds(graph.Size(), 0) {}

    Json Root();

  private:
    void CountReference(const Value& value);
    Json FromValue(const Value& value, int depth);
    Json FromNode(NodeRef ref, int depth);
    Json FromClass(const ClassObject& object, int id, int depth);
    Json FromElements(const std::vector<Value>& elements, int id, int depth);

    const Graph& graph;
    std::vector<uint32_t> incoming;
    std::vector<int> jsonIds;  // 0 until the node has been shown
    int nextJsonId = 1;
};

Json JsonBuilder::Root() {
    std::optional<NodeRef> root = graph.Root();
    if (!root || !graph.Contains(*root))
        return nullptr;
    for (size_t i = 0; i < graph.Size(); ++i) {
        const auto& node = graph.At(NodeRef{static_cast<uint32_t>(i)});
        if (const auto* object = std::get_if<ClassObject>(&node)) {
            for (const Value& value : object->values)
                CountReference(value);
        } else if (const auto* array = std::get_if<ArrayObject>(&node)) {
            for (const Value& value : array->elements)
                CountReference(value);
        }
    }
    // The root counts as referred to once from outside. An object pointing back at it then raises
    // the count to 2, which gives the root an id and lets the cycle end in a "$ref".
    CountReference(*root);
    return FromNode(*root, 0);
}

void JsonBuilder::CountReference(const Value& value) {
    const NodeRef* ref = std::get_if<NodeRef>(&value);
    if (ref != nullptr && graph.Contains(*ref))
        ++incoming[ref->index];
}

Json JsonBuilder::FromValue(const Value& value, int depth) {
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    if (const auto* number = std::get_if<int32_t>(&value))
        return *number;
    if (const auto* number = std::get_if<int64_t>(&value))
        return *number;
    if (const auto* number = std::get_if<float>(&value))
        return ShortestDouble(*number);
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    // Null, and a reference to a node outside the graph, both print as JSON null.
    const NodeRef* ref = std::get_if<NodeRef>(&value);
    if (ref == nullptr || !graph.Contains(*ref))
        return nullptr;
    return FromNode(*ref, depth);
}

// The order of the checks matters. Strings come first and so never get ids, however often they are
// shared; an object already shown becomes a "$ref" even beyond the depth limit.
Json JsonBuilder::FromNode(NodeRef ref, int depth) {
    const auto& node = graph.At(ref);
    if (const auto* text = std::get_if<StringObject>(&node))
        return text->text;
    if (jsonIds[ref.index] != 0)
        return Json{{"$ref", jsonIds[ref.index]}};
    // The root is at depth 0, so depth 64 still prints and 65 is cut. This comes before an id is
    // given, so no "$ref" can point to an object that was cut off here.
    if (depth > MAX_DEPTH)
        return Json{{"$truncated", true}};
    int id = 0;
    // The id is recorded before descending. If A holds B and B holds A, A gets id 1, B is printed
    // inside it, and the inner A finds that id and prints {"$ref": 1} instead of recursing.
    if (incoming[ref.index] > 1)
        id = jsonIds[ref.index] = nextJsonId++;
    if (const auto* array = std::get_if<ArrayObject>(&node)) {
        return FromElements(array->elements, id, depth);
    }
    const ClassObject* object = graph.ClassAt(ref);
    return object != nullptr ? FromClass(*object, id, depth) : Json(nullptr);
}

Json JsonBuilder::FromClass(const ClassObject& object, int id, int depth) {
    const auto& layout = *object.layout;
    // A list whose elements cannot be extracted falls through and prints as an ordinary class
    // object, so its raw members stay visible.
    if (engine::nrbf::GenericList::IsListType(layout.name)) {
        auto elements = engine::nrbf::GenericList::Elements(graph, object);
        if (elements)
            return FromElements(elements.Get(), id, depth);
    }
    Json json = Json::object();
    if (id != 0)
        json["$id"] = id;
    json["$type"] = layout.name;
    for (size_t i = 0; i < layout.members.size() && i < object.values.size(); ++i) {
        json[layout.members[i].name] = FromValue(object.values[i], depth + 1);
    }
    return json;
}

Json JsonBuilder::FromElements(const std::vector<Value>& elements, int id, int depth) {
    Json values = Json::array();
    for (const Value& element : elements)
        values.push_back(FromValue(element, depth + 1));
    // A bare JSON array has no place for an id, so only a shared one is wrapped in an object.
    if (id == 0)
        return values;
    return Json{{"$id", id}, {"$values", std::move(values)}};
}

}  // namespace

nlohmann::ordered_json SaveGraphJson::ToJson(const engine::nrbf::Graph& graph) {
    return JsonBuilder(graph).Root();
}
