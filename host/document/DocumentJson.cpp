/*
 * Turns a Document into JSON text, and saves or loads it as a file. DocumentToJson writes the
 * page, view, artboards, custom colours, swatch groups and layers in that order. Each layer's art
 * goes through the recursive ArtJson, with paint written by ColorJson and StyleJson. The ordered
 * JSON type keeps members in the order they are set. LoadDocument maps a file and hands its bytes
 * to DocumentFromJson. Paint names its custom colour rather than holding a handle, so the text
 * holds no handles.
 */
#include "host/document/DocumentJson.h"

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>


namespace dh {
namespace {

using Json = nlohmann::ordered_json;

// Any type other than the five listed is written as "other", and ArtJson then writes only its name
// and attribute flags.
const char* ArtKindName(int16_t type) {
    switch (type) {
    case kGroupArt: return "group";
    case kPathArt: return "path";
    case kCompoundPathArt: return "compound";
    case kTextFrameArt: return "text";
    case kPlacedArt: return "placed";
    default: return "other";
    }
}

// ---- writing ----

Json Numbers(std::initializer_list<double> values) {
    Json list = Json::array();
    for (double v : values) list.push_back(v);
    return list;
}

Json ColorJson(const Document& d, const AIColor& color) {
    Json c;
    switch (color.kind) {
    case kGrayColor:
        c["kind"] = "gray";
        c["gray"] = color.g.gray;
        break;
    case kFourColor:
        c["kind"] = "cmyk";
        c["values"] = Numbers({color.f.cyan, color.f.magenta, color.f.yellow, color.f.black});
        break;
    case kThreeColor:
        c["kind"] = "rgb";
        c["values"] = Numbers({color.rgb.red, color.rgb.green, color.rgb.blue});
        break;
    case kCustomColor: {
        // Paint holds a handle to the custom colour but is written by name. A handle whose colour
        // is gone gives an empty name.
        const CustomColor* custom = d.Live<CustomColor>(color.c.color);
        c["kind"] = "custom";
        c["name"] = custom ? custom->name : "";
        c["tint"] = color.c.tint;
        break;
    }
    default: c["kind"] = "none"; break;
    }
    return c;
}

Json StyleJson(const Document& d, const AIPathStyle& s) {
    Json j;
    j["fillPaint"] = static_cast<bool>(s.fillPaint);
    j["fill"] = ColorJson(d, s.fill.color);
    j["fillOverprint"] = static_cast<bool>(s.fill.overprint);
    j["strokePaint"] = static_cast<bool>(s.strokePaint);
    j["stroke"] = ColorJson(d, s.stroke.color);
    j["strokeOverprint"] = static_cast<bool>(s.stroke.overprint);
    j["strokeWidth"] = s.stroke.width;
    j["dashOffset"] = s.stroke.dash.offset;
    Json dash = Json::array();
    // The stored dash count is clamped to 0..kMaxDashComponents before the fixed array is read. A
    // negative count gives an empty list, and a larger one gives only the first kMaxDashComponents
    // values.
    const int length = std::clamp<int>(s.stroke.dash.length, 0, kMaxDashComponents);
    for (int i = 0; i < length; ++i) dash.push_back(s.stroke.dash.array[i]);
    j["dash"] = std::move(dash);
    j["cap"] = s.stroke.cap;
    j["join"] = s.stroke.join;
    j["miterLimit"] = s.stroke.miterLimit;
    j["clip"] = static_cast<bool>(s.clip);
    j["lockClip"] = static_cast<bool>(s.lockClip);
    j["evenOdd"] = static_cast<bool>(s.evenodd);
    j["resolution"] = s.resolution;
    return j;
}

Json ArtJson(const Document& d, const Art& art) {
    Json j;
    j["kind"] = ArtKindName(art.type);
    j["name"] = art.name;
    j["selected"] = (art.attributes & kArtSelected) != 0;
    j["locked"] = (art.attributes & kArtLocked) != 0;
    j["hidden"] = (art.attributes & kArtHidden) != 0;
    j["clipMask"] = (art.attributes & kArtIsClipMask) != 0;
    if (art.type == kPathArt) {
        j["closed"] = art.closed;
        Json segments = Json::array();
        for (const AIPathSegment& s : art.segments) {
            // Each segment becomes seven items: the anchor, then the in and out control points as
            // h,v pairs, then the corner flag as a boolean.
            Json segment = Numbers({s.p.h, s.p.v, s.in.h, s.in.v, s.out.h, s.out.v});
            segment.push_back(static_cast<bool>(s.corner));
            segments.push_back(std::move(segment));
        }
        j["segments"] = std::move(segments);
    }
    // Only paths and compound paths carry a style, and only groups and compound paths carry
    // children, which are written recursively and topmost first.
    if (art.type == kPathArt || art.type == kCompoundPathArt) j["style"] = StyleJson(d, art.style);
    if (art.type == kGroupArt || art.type == kCompoundPathArt) {
        Json children = Json::array();
        for (const auto& child : art.children) children.push_back(ArtJson(d, *child));
        j["children"] = std::move(children);
    }
    return j;
}

void AddCustomDefinition(Json& j, const AICustomColor& d) {
    switch (d.kind) {
    case kCustomFourColor:
        j["kind"] = "cmyk";
        j["values"] = Numbers({d.c.f.cyan, d.c.f.magenta, d.c.f.yellow, d.c.f.black});
        break;
    case kCustomThreeColor:
        j["kind"] = "rgb";
        j["values"] = Numbers({d.c.rgb.red, d.c.rgb.green, d.c.rgb.blue});
        break;
    // Any kind other than the CMYK and RGB ones is written as Lab.
    default:
        j["kind"] = "lab";
        j["values"] = Numbers({d.c.lab.l, d.c.lab.a, d.c.lab.b});
        break;
    }
    // The spot bit is written as its own boolean, and the whole flag is written as well, so its
    // other bits are kept in the text.
    j["spot"] = (d.flag & kCustomSpotColor) != 0;
    j["flag"] = d.flag;
}

}  // namespace

std::string DocumentToJson(const Document& d) {
    Json root;
    root["format"] = kDocumentFormat;
    root["version"] = kDocumentFormatVersion;
    root["page"] = Json{{"width", d.PageWidth()},
                        {"height", d.PageHeight()},
                        {"origin", Numbers({d.PageOrigin().h, d.PageOrigin().v})}};
    root["scale"] = d.Scale();
    root["rulerUnits"] = d.RulerUnits();
    root["view"] = Json{{"centre", Numbers({d.GetView().centre.h, d.GetView().centre.v})}, {"zoom", d.GetView().zoom}};
    Json artboards = Json::array();
    for (const Artboard& a : d.Artboards()) {
        artboards.push_back(
            Json{{"name", a.name}, {"bounds", Numbers({a.bounds.left, a.bounds.top, a.bounds.right, a.bounds.bottom})}});
    }
    root["artboards"] = std::move(artboards);
    root["activeArtboard"] = d.ActiveArtboard();
    Json colors = Json::array();
    for (const auto& c : d.CustomColors()) {
        Json color;
        color["name"] = c->name;
        AddCustomDefinition(color, c->definition);
        colors.push_back(std::move(color));
    }
    root["customColors"] = std::move(colors);
    Json groups = Json::array();
    for (const auto& g : d.SwatchGroups()) {
        Json swatches = Json::array();
        for (const auto& s : g->swatches) swatches.push_back(Json{{"name", s->name}, {"color", ColorJson(d, s->color)}});
        groups.push_back(Json{{"name", g->name}, {"swatches", std::move(swatches)}});
    }
    root["swatchGroups"] = std::move(groups);
    // The current layer is written as its index among the layers, top first. LayerIndex gives -1
    // when that layer is not in the document.
    root["currentLayer"] = d.LayerIndex(d.CurrentLayer());
    Json layers = Json::array();
    for (const auto& layer : d.Layers()) {
        Json l;
        l["title"] = layer->title;
        l["visible"] = layer->visible;
        l["editable"] = layer->editable;
        l["printed"] = layer->printed;
        l["preview"] = layer->preview;
        l["template"] = layer->isTemplate;
        l["selected"] = layer->selected;
        l["dimPlacedImages"] = layer->dimPlacedImages;
        Json art = Json::array();
        // The layer's own group is not written, only its children, topmost first.
        for (const auto& child : layer->group->children) art.push_back(ArtJson(d, *child));
        l["art"] = std::move(art);
        layers.push_back(std::move(l));
    }
    root["layers"] = std::move(layers);
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

void SaveDocument(const Document& document, const std::string& path) {
    // The text is built before the file is opened, so a failure while building it leaves an
    // existing file untouched.
    const std::string text = DocumentToJson(document);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out << text;
    out.close();
    // The stream is checked again after close, because a failed write or flush only shows in its
    // state then.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::unique_ptr<Document> LoadDocument(const std::string& path) {
    // The file is read through a mapping of it: no copy of its text is made.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    // Open, stat and the regular-file test share one error. A directory is refused like a missing
    // file, and the descriptor is closed if it was opened.
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0) close(fd);
        throw std::runtime_error("cannot read " + path);
    }
    const size_t size = static_cast<size_t>(info.st_size);
    // An empty file is not mapped, because mmap refuses length zero, and the parser then gets a
    // null pointer with size 0. MAP_POPULATE loads the pages up front.
    void* mapped = size ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0) : nullptr;
    // The descriptor can be closed at once, because the mapping stays valid until munmap.
    close(fd);
    if (mapped == MAP_FAILED) throw std::runtime_error("cannot read " + path);
    // Unmaps when this scope ends, whether DocumentFromJson returns or throws, and only when
    // something was mapped.
    struct Unmap {
        void* at;
        size_t size;
        ~Unmap() {
            if (at) munmap(at, size);
        }
    } unmap{mapped, size};
    try {
        return DocumentFromJson(static_cast<const char*>(mapped), size);
    } catch (const DocumentFormatError& e) {
        // Format errors are thrown again with the path in front. Other exceptions pass through
        // unchanged.
        throw DocumentFormatError(path + ": " + e.what());
    }
}

}  // namespace dh
