// Construction of List<T> objects with the capacity and version a grown list has.
#include "engine/serialization/ListBuilder.h"

#include "engine/serialization/ClassBuilder.h"
#include "engine/serialization/GenericList.h"

#include <algorithm>
#include <cstdint>

namespace engine::nrbf {

// Builds a List<X> object from its `_items` array, `_size` and `_version`. A non-empty list gets a
// new array node padded with nulls, while an empty one takes its array from SharedEmptyArray. That
// array is remembered per element type in this builder, so empty lists share one node just when
// the same ListBuilder makes them.
NodeRef ListBuilder::FromAdditions(const std::string& elementClass, const std::string& library,
                                   std::vector<Value> elements) {
    TypeInfo elementType = TypeInfo::Class(elementClass, library);
    // Counted before the resize below, so the null padding is not part of `_size` or `_version`.
    const auto count = static_cast<int32_t>(elements.size());
    NodeRef items;
    if (elements.empty()) {
        items = SharedEmptyArray(elementType);
    } else {
        elements.resize(GenericList::CapacityAfter(elements.size()), Null{});
        items = graph.AddArray(elementType, std::move(elements));
    }
    return ClassBuilder(graph, GenericList::TypeName(elementClass, library), "")
        .Member("_items", TypeInfo::Class(elementClass + "[]", library), items)
        .Int32("_size", count)
        .Int32("_version", count)
        .Build();
}

NodeRef ListBuilder::SharedEmptyArray(const TypeInfo& elementType) {
    auto known = std::find_if(emptyArrays.begin(), emptyArrays.end(),
                              [&](const auto& entry) { return entry.first == elementType; });
    if (known != emptyArrays.end())
        return known->second;
    NodeRef array = graph.AddArray(elementType, {});
    emptyArrays.emplace_back(elementType, array);
    return array;
}

}  // namespace engine::nrbf
