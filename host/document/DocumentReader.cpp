// Reading a document from its JSON text (the schema is described in host/README.md).
//
// nlohmann-json's SAX parser hands the values to JsonValues as they come. Each item of a layer's
// "art" list is read into the document (DocumentValuesReader) as soon as it is complete, and its
// values are dropped then, so that a large document costs little beyond the document itself; the
// rest of the text (the page, the colours, the layers' own members) is read once the text ends.
#include <charconv>
#include <nlohmann/json.hpp>

#include "host/document/DocumentJson.h"
#include "host/document/DocumentValuesReader.h"
#include "host/document/JsonValues.h"

namespace dh {
namespace {

using Value = JsonValues::Value;
using Index = JsonValues::Index;
using Reader = DocumentValuesReader;

// Arrays and objects nested deeper than any document can be are refused as they come.
constexpr int kMaxNesting = 2 * kMaxArtDepth + 8;

// Builds the values from the parser's events; hands each item of a layer's art list to the reader
// when it is complete and drops it.
class Builder {
public:
    using Json = nlohmann::json;

    explicit Builder(Reader& reader) : fReader(reader) {}

    const JsonValues& Values() const { return fValues; }
    // Why the art read so far was refused (empty when it was not), and the layer of that art.
    const std::string& Refusal() const { return fRefusal; }
    size_t RefusedLayer() const { return fRefusedLayer; }

    bool null() { return Scalar("null", false, 0); }
    bool boolean(bool value) { return Scalar(value ? "true" : "false", false, 0); }
    bool number_integer(Json::number_integer_t value) { return AddInteger(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return AddInteger(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) { return Scalar(text, true, value); }
    bool string(Json::string_t& value) { return Scalar(value, false, 0); }
    bool binary(Json::binary_t&) { throw DocumentFormatError("not JSON: binary values"); }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& key) {
        fKey = key;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        std::string message = e.what();
        // Without the library's own prefix ("[json.exception.parse_error.101] ").
        const size_t bracket = message.find("] ");
        if (message.rfind("[json.exception.", 0) == 0 && bracket != std::string::npos) message.erase(0, bracket + 2);
        throw DocumentFormatError("not JSON: " + message);
    }

private:
    // What an open array or object is to the reader.
    enum class Role : uint8_t {
        kOther,
        kRoot,     // the document's object
        kLayers,   // the document's first "layers"
        kLayer,    // an item of the layers
        kArtList,  // a layer's first "art": its items are read as they come
        kSkipped,  // a later member of a key already seen there: the reader never looks at it
    };
    struct OpenValue {
        Index node;
        Role role;
        bool object;
    };

    template <class T>
    bool AddInteger(T value) {
        char text[32];
        const auto result = std::to_chars(text, text + sizeof text, value);
        return Scalar(std::string_view(text, static_cast<size_t>(result.ptr - text)), true, static_cast<double>(value));
    }

    Role ParentRole() const { return fOpen.empty() ? Role::kOther : fOpen.back().role; }
    Index ParentNode() const { return fOpen.empty() ? JsonValues::kNone : fOpen.back().node; }
    // The key of a value about to start: its member name in an object, none in an array.
    std::string_view Key() const { return !fOpen.empty() && fOpen.back().object ? std::string_view(fKey) : std::string_view(); }

    // The first member of a key the reader looks for takes the role when it is a container; later
    // members of that key are skipped.
    static Role FirstMemberRole(bool& seen, bool container, Role role) {
        if (seen) return Role::kSkipped;
        seen = true;
        return container ? role : Role::kOther;
    }

    // The role of a value about to start.
    Role RoleOfNew(bool container, bool object) {
        if (fOpen.empty()) return object ? Role::kRoot : Role::kOther;
        switch (fOpen.back().role) {
        case Role::kRoot:
            return Key() == "layers" ? FirstMemberRole(fLayersSeen, container, Role::kLayers) : Role::kOther;
        case Role::kLayers: return Role::kLayer;
        case Role::kLayer:
            return Key() == "art" ? FirstMemberRole(fArtSeen, container, Role::kArtList) : Role::kOther;
        case Role::kSkipped: return Role::kSkipped;
        default: return Role::kOther;
        }
    }

    bool Scalar(std::string_view text, bool isNumber, double number) {
        const Role role = RoleOfNew(false, false);
        if (role == Role::kSkipped) return true;
        if (role == Role::kLayer) StartLayerItem();
        if (ParentRole() == Role::kArtList) {
            // An art item that is no object: read (and refused) at once.
            MarkArtItem();
            TakeArtItem(fValues.Add(JsonValues::kNone, "", JsonValues::Kind::kScalar, text, isNumber, number));
            return true;
        }
        fValues.Add(ParentNode(), Key(), JsonValues::Kind::kScalar, text, isNumber, number);
        return true;
    }

    bool Open(bool object) {
        if (static_cast<int>(fOpen.size()) >= kMaxNesting) throw DocumentFormatError("art nested too deeply");
        const Role role = RoleOfNew(true, object);
        if (role == Role::kSkipped) {
            fOpen.push_back({JsonValues::kNone, role, object});
            return true;
        }
        if (role == Role::kLayer) StartLayerItem();
        if (ParentRole() == Role::kArtList) {
            MarkArtItem();
            fOpen.push_back({fValues.Add(JsonValues::kNone, "", JsonValues::Kind::kContainer, ""), role, object});
            return true;
        }
        const auto kind = role == Role::kArtList ? JsonValues::Kind::kTaken : JsonValues::Kind::kContainer;
        fOpen.push_back({fValues.Add(ParentNode(), Key(), kind, ""), role, object});
        return true;
    }

    bool Close() {
        const OpenValue closed = fOpen.back();
        fOpen.pop_back();
        if (closed.role == Role::kSkipped) return true;
        if (ParentRole() == Role::kArtList) {
            TakeArtItem(closed.node);
        } else if (closed.role == Role::kLayer && fRefusal.empty()) {
            // A layer is made in its place among the others, with art or without; what is wrong with
            // its title is said when the layers are read.
            try {
                fReader.LayerOfItem(fLayerItems - 1, fValues.At(closed.node));
            } catch (const DocumentFormatError&) {
            }
        }
        return true;
    }

    void StartLayerItem() {
        ++fLayerItems;
        fArtSeen = false;
    }

    void MarkArtItem() { fArtItemMark = {static_cast<Index>(fValues.NodeCount()), fValues.CharCount()}; }

    // Reads the art item onto its layer and drops its values. What is wrong with it is said once
    // the whole text has been found to be JSON: a text that is not is refused as such.
    void TakeArtItem(Index item) {
        if (fRefusal.empty()) {
            try {
                fReader.BeforeFirstArt(fValues.At(0));
                const Index layerNode = fOpen[fOpen.size() - 2].node;
                Layer* layer = fReader.LayerOfItem(fLayerItems - 1, fValues.At(layerNode));
                fReader.ReadArt(fValues.At(item), layer->group.get(), 1);
            } catch (const DocumentFormatError& e) {
                fRefusal = e.what();
                fRefusedLayer = fLayerItems - 1;
            }
        }
        fValues.DropFrom(fArtItemMark.node, fArtItemMark.chars);
    }

    struct Mark {
        Index node = 0;
        size_t chars = 0;
    };

    Reader& fReader;
    JsonValues fValues;
    std::vector<OpenValue> fOpen;
    std::string fKey;
    bool fLayersSeen = false;
    bool fArtSeen = false;
    size_t fLayerItems = 0;
    Mark fArtItemMark;
    std::string fRefusal;
    size_t fRefusedLayer = 0;
};

}  // namespace

std::unique_ptr<Document> DocumentFromJson(const std::string& text) { return DocumentFromJson(text.data(), text.size()); }

std::unique_ptr<Document> DocumentFromJson(const char* text, size_t size) {
    Reader reader;
    Builder builder(reader);
    try {
        nlohmann::json::sax_parse(text, text + size, &builder);
    } catch (const std::length_error&) {
        throw DocumentFormatError("the text is too large");
    }
    if (builder.Values().NodeCount() == 0) throw DocumentFormatError("not JSON: no value");
    return reader.Finish(builder.Values().At(0), builder.Refusal(), builder.RefusedLayer());
}

}  // namespace dh
