/*
 * Stores every key and scalar text in one shared character buffer, addressed by 32-bit offset and
 * size. Each value is a node in a vector. A container links its members through first, last and
 * next indices, so Add appends in member order and Find walks those links.
 */
#include "host/document/JsonValues.h"

#include <limits>
#include <stdexcept>

namespace dh {

JsonValues::Value JsonValues::Value::Find(std::string_view key) const {
    // Linear walk from the first member, so Find returns the earliest of duplicate keys. On a
    // scalar, first is kNone, the loop never runs, and the result is none.
    for (Index i = node().first; i != kNone; i = fValues->fNodes[i].next) {
        const Node& member = fValues->fNodes[i];
        if (member.keySize == key.size() && fValues->Chars(member.keyAt, member.keySize) == key) return Value(fValues, i);
    }
    return Value(fValues, kNone);
}

uint32_t JsonValues::Store(std::string_view text) {
    // Offsets are uint32_t, so the whole buffer must fit in 32 bits; the check throws before
    // appending, leaving the buffer unchanged.
    if (fChars.size() + text.size() > std::numeric_limits<uint32_t>::max()) throw std::length_error("JSON text too large");
    const auto at = static_cast<uint32_t>(fChars.size());
    fChars.append(text);
    return at;
}

JsonValues::Index JsonValues::Add(Index parent, std::string_view key, Kind kind, std::string_view text, bool isNumber,
                                  double number) {
    // kNone is reserved for "no node", so the highest index a node may take is kNone - 1.
    if (fNodes.size() >= kNone) throw std::length_error("JSON text too large");
    Node node;
    node.keyAt = Store(key);
    node.keySize = static_cast<uint32_t>(key.size());
    node.textAt = Store(text);
    node.textSize = static_cast<uint32_t>(text.size());
    node.kind = kind;
    node.isNumber = isNumber;
    node.number = number;
    const auto index = static_cast<Index>(fNodes.size());
    fNodes.push_back(node);
    if (parent != kNone) {
        Node& p = fNodes[parent];
        // last keeps the tail, so each append is constant time; first is set only when the parent
        // had no members.
        if (p.last == kNone) p.first = index;
        else fNodes[p.last].next = index;
        p.last = index;
    }
    return index;
}

}  // namespace dh
