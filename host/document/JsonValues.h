// The values of a JSON text as the document reader looks at them, built from nlohmann-json's SAX
// events: a scalar is its text as written (a string's contents; a number's digits; true, false,
// null), with the number it reads as; an array or object is a list of members, an array's without
// keys. Members are found by key (the first of that key); a scalar has no members and a container
// no text, so a reader asks for what it needs and refuses what it gets otherwise.
//
// The values live in two growing buffers; the last values added can be dropped again
// (JsonValues::DropFrom), so that a reader takes a large list one item at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dh {

class JsonValues {
public:
    using Index = uint32_t;
    static constexpr Index kNone = 0xffffffffu;

    enum class Kind : uint8_t {
        kScalar,
        kContainer,
        kTaken,  // a container whose items a reader took as they came: it holds none now
    };

    struct Node {
        uint32_t keyAt = 0;
        uint32_t keySize = 0;
        uint32_t textAt = 0;
        uint32_t textSize = 0;
        Index next = kNone;
        Index first = kNone;
        Index last = kNone;
        Kind kind = Kind::kScalar;
        bool isNumber = false;
        double number = 0;
    };

    // A value: a node of the values, or none.
    class Value {
    public:
        Value() = default;
        Value(const JsonValues* values, Index index) : fValues(values), fIndex(index) {}
        bool Exists() const { return fIndex != kNone; }
        const Node& node() const { return fValues->fNodes[fIndex]; }
        // A scalar's text; empty for containers.
        std::string_view Text() const { return fValues->Chars(node().textAt, node().textSize); }
        // No members (every scalar, and empty containers).
        bool HasNoMembers() const { return node().first == kNone; }
        bool IsNumber() const { return node().isNumber; }
        double Number() const { return node().number; }
        bool Taken() const { return node().kind == Kind::kTaken; }
        // The first member of that key; none when there is none.
        Value Find(std::string_view key) const;

        class Iterator {
        public:
            Iterator(const JsonValues* values, Index index) : fValues(values), fIndex(index) {}
            Value operator*() const { return Value(fValues, fIndex); }
            Iterator& operator++() {
                fIndex = fValues->fNodes[fIndex].next;
                return *this;
            }
            bool operator!=(const Iterator& other) const { return fIndex != other.fIndex; }

        private:
            const JsonValues* fValues;
            Index fIndex;
        };
        // The members in order.
        Iterator begin() const { return Iterator(fValues, node().first); }
        Iterator end() const { return Iterator(fValues, kNone); }

    private:
        const JsonValues* fValues = nullptr;
        Index fIndex = kNone;
    };

    Value At(Index index) const { return Value(this, index); }
    size_t NodeCount() const { return fNodes.size(); }
    size_t CharCount() const { return fChars.size(); }

    // Adds a node with the key (empty for array items) and, for scalars, the text; appends it to
    // the parent's members unless the parent is kNone.
    Index Add(Index parent, std::string_view key, Kind kind, std::string_view text, bool isNumber = false,
              double number = 0);
    // Drops the nodes from the index on and the characters from charAt on; none of them may be a
    // member of a node that stays.
    void DropFrom(Index index, size_t charAt) {
        fNodes.resize(index);
        fChars.resize(charAt);
    }

private:
    std::string_view Chars(uint32_t at, uint32_t size) const { return std::string_view(fChars).substr(at, size); }
    uint32_t Store(std::string_view text);

    std::vector<Node> fNodes;
    std::string fChars;
};

}  // namespace dh
