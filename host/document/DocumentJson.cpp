#include "host/document/DocumentJson.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>


namespace dh {
namespace {

using boost::property_tree::ptree;
using Json = nlohmann::ordered_json;

constexpr const char* kFormat = "dirohost-document";
constexpr int kFormatVersion = 1;
constexpr int kMaxDepth = 64;  // art nesting; the parser recurses twice per level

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

int16_t ArtKindFromName(const std::string& name) {
    if (name == "group") return kGroupArt;
    if (name == "path") return kPathArt;
    if (name == "compound") return kCompoundPathArt;
    if (name == "text") return kTextFrameArt;
    if (name == "placed") return kPlacedArt;
    if (name == "other") return kOtherArt;
    throw DocumentFormatError("unknown art kind \"" + name + "\"");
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
            Json segment = Numbers({s.p.h, s.p.v, s.in.h, s.in.v, s.out.h, s.out.v});
            segment.push_back(static_cast<bool>(s.corner));
            segments.push_back(std::move(segment));
        }
        j["segments"] = std::move(segments);
    }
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
    default:
        j["kind"] = "lab";
        j["values"] = Numbers({d.c.lab.l, d.c.lab.a, d.c.lab.b});
        break;
    }
    j["spot"] = (d.flag & kCustomSpotColor) != 0;
    j["flag"] = d.flag;
}

// ---- reading ----

const ptree& Child(const ptree& node, const std::string& key) {
    auto it = node.find(key);
    if (it == node.not_found()) throw DocumentFormatError("missing member \"" + key + "\"");
    return it->second;
}

double ToNumber(const ptree& node, const std::string& what) {
    const std::string& text = node.data();
    if (text == "null") return std::nan("");
    if (text.empty() || !node.empty()) throw DocumentFormatError(what + " is not a number");
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (*end != '\0' || errno == ERANGE) throw DocumentFormatError(what + " is not a number: " + text);
    return value;
}

double Number(const ptree& node, const std::string& key) { return ToNumber(Child(node, key), "\"" + key + "\""); }

long long Integer(const ptree& node, const std::string& key) {
    const double v = Number(node, key);
    if (!(v >= -2147483648.0 && v <= 2147483647.0) || v != std::floor(v)) {
        throw DocumentFormatError("\"" + key + "\" is not an integer");
    }
    return static_cast<long long>(v);
}

int16_t Integer16(const ptree& node, const std::string& key) {
    const long long v = Integer(node, key);
    if (v < -32768 || v > 32767) throw DocumentFormatError("\"" + key + "\" is out of range");
    return static_cast<int16_t>(v);
}

bool Bool(const ptree& node, const std::string& key, bool fallback) {
    auto it = node.find(key);
    if (it == node.not_found()) return fallback;
    const std::string& text = it->second.data();
    if (text == "true") return true;
    if (text == "false") return false;
    throw DocumentFormatError("\"" + key + "\" is not true or false");
}

std::string Text(const ptree& node, const std::string& key, const std::string& fallback = std::string()) {
    auto it = node.find(key);
    if (it == node.not_found()) return fallback;
    if (!it->second.empty()) throw DocumentFormatError("\"" + key + "\" is not a text");
    return it->second.data();
}

std::vector<double> Numbers(const ptree& node, const std::string& key, size_t count) {
    std::vector<double> values;
    for (const auto& item : Child(node, key)) values.push_back(ToNumber(item.second, "an element of \"" + key + "\""));
    if (count && values.size() != count) {
        throw DocumentFormatError("\"" + key + "\" needs " + std::to_string(count) + " numbers");
    }
    return values;
}

class Reader {
public:
    explicit Reader(Document& document) : fDocument(document) {}

    AIColor ReadColor(const ptree& node) {
        AIColor color{};
        const std::string kind = Text(node, "kind");
        if (kind == "gray") {
            color.kind = kGrayColor;
            color.g.gray = Number(node, "gray");
        } else if (kind == "cmyk") {
            const auto v = Numbers(node, "values", 4);
            color.kind = kFourColor;
            color.f = {v[0], v[1], v[2], v[3]};
        } else if (kind == "rgb") {
            const auto v = Numbers(node, "values", 3);
            color.kind = kThreeColor;
            color.rgb = {v[0], v[1], v[2]};
        } else if (kind == "custom") {
            const std::string name = Text(node, "name");
            CustomColor* custom = fDocument.FindCustomColor(name);
            if (!custom) throw DocumentFormatError("unknown custom colour \"" + name + "\"");
            color.kind = kCustomColor;
            color.c.color = ToHandle<AICustomColorHandle>(custom);
            color.c.tint = Number(node, "tint");
        } else if (kind == "none") {
            color.kind = kNoneColor;
        } else {
            throw DocumentFormatError("unknown colour kind \"" + kind + "\"");
        }
        return color;
    }

    void ReadStyle(const ptree& node, AIPathStyle& s) {
        s.fillPaint = Bool(node, "fillPaint", false);
        s.fill.color = ReadColor(Child(node, "fill"));
        s.fill.overprint = Bool(node, "fillOverprint", false);
        s.strokePaint = Bool(node, "strokePaint", false);
        s.stroke.color = ReadColor(Child(node, "stroke"));
        s.stroke.overprint = Bool(node, "strokeOverprint", false);
        s.stroke.width = Number(node, "strokeWidth");
        s.stroke.dash.offset = Number(node, "dashOffset");
        const auto dash = Numbers(node, "dash", 0);
        if (dash.size() > kMaxDashComponents) throw DocumentFormatError("too many dash components");
        s.stroke.dash.length = static_cast<int16_t>(dash.size());
        for (size_t i = 0; i < dash.size(); ++i) s.stroke.dash.array[i] = dash[i];
        s.stroke.cap = static_cast<int32_t>(Integer(node, "cap"));
        s.stroke.join = static_cast<int32_t>(Integer(node, "join"));
        s.stroke.miterLimit = Number(node, "miterLimit");
        s.clip = Bool(node, "clip", false);
        s.lockClip = Bool(node, "lockClip", false);
        s.evenodd = Bool(node, "evenOdd", false);
        s.resolution = Number(node, "resolution");
    }

    void ReadArt(const ptree& node, Art* parent, int depth) {
        if (depth > kMaxDepth) throw DocumentFormatError("art nested too deeply");
        Art* art = fDocument.AppendArt(parent, ArtKindFromName(Text(node, "kind")));
        art->name = Text(node, "name");
        int32_t attributes = 0;
        if (Bool(node, "selected", false)) attributes |= kArtSelected;
        if (Bool(node, "locked", false)) attributes |= kArtLocked;
        if (Bool(node, "hidden", false)) attributes |= kArtHidden;
        if (Bool(node, "clipMask", false)) attributes |= kArtIsClipMask;
        art->attributes = attributes;
        if (art->type == kPathArt) {
            art->closed = Bool(node, "closed", false);
            for (const auto& item : Child(node, "segments")) {
                std::vector<std::string> fields;
                for (const auto& f : item.second) fields.push_back(f.second.data());
                if (fields.size() != 7) throw DocumentFormatError("a segment needs 6 numbers and a corner flag");
                AIPathSegment s{};
                double v[6];
                size_t i = 0;
                for (const auto& f : item.second) {
                    if (i < 6) v[i] = ToNumber(f.second, "a segment coordinate");
                    ++i;
                }
                s.p = {v[0], v[1]};
                s.in = {v[2], v[3]};
                s.out = {v[4], v[5]};
                if (fields[6] != "true" && fields[6] != "false") throw DocumentFormatError("a corner flag is not true or false");
                s.corner = fields[6] == "true";
                art->segments.push_back(s);
            }
            if (art->segments.size() > 32767) throw DocumentFormatError("a path has too many segments");
        }
        if (art->type == kPathArt || art->type == kCompoundPathArt) ReadStyle(Child(node, "style"), art->style);
        auto children = node.find("children");
        if (children != node.not_found()) {
            if (art->type != kGroupArt && art->type != kCompoundPathArt) {
                throw DocumentFormatError("only groups and compound paths have children");
            }
            for (const auto& child : children->second) ReadArt(child.second, art, depth + 1);
        }
    }

private:
    Document& fDocument;
};

// The parser recurses into nested arrays and objects: a text nested deeper than any document is
// refused before it is parsed.
void CheckNesting(const std::string& text) {
    constexpr int kMaxNesting = 2 * kMaxDepth + 8;
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) throw DocumentFormatError("art nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

std::string DocumentToJson(const Document& d) {
    Json root;
    root["format"] = kFormat;
    root["version"] = kFormatVersion;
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
        for (const auto& child : layer->group->children) art.push_back(ArtJson(d, *child));
        l["art"] = std::move(art);
        layers.push_back(std::move(l));
    }
    root["layers"] = std::move(layers);
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::unique_ptr<Document> DocumentFromJson(const std::string& text) {
    CheckNesting(text);
    ptree root;
    try {
        std::istringstream in(text);
        boost::property_tree::read_json(in, root);
    } catch (const boost::property_tree::json_parser_error& e) {
        throw DocumentFormatError("not JSON: " + e.message() + " at line " + std::to_string(e.line()));
    }
    if (Text(root, "format") != kFormat) throw DocumentFormatError("not a dirohost document");
    if (Integer(root, "version") != kFormatVersion) throw DocumentFormatError("unsupported document version");

    const ptree& page = Child(root, "page");
    const double width = Number(page, "width");
    const double height = Number(page, "height");
    if (!(width > 0) || !(height > 0)) throw DocumentFormatError("the page size must be positive");
    auto d = std::make_unique<Document>(width, height);
    const auto origin = Numbers(page, "origin", 2);
    d->SetPageOrigin({origin[0], origin[1]});
    d->SetScale(Number(root, "scale"));
    d->SetRulerUnits(Integer16(root, "rulerUnits"));
    const ptree& view = Child(root, "view");
    const auto centre = Numbers(view, "centre", 2);
    d->GetView().centre = {centre[0], centre[1]};
    d->GetView().zoom = Number(view, "zoom");

    d->Artboards().clear();
    for (const auto& item : Child(root, "artboards")) {
        const auto b = Numbers(item.second, "bounds", 4);
        d->Artboards().push_back(Artboard{Text(item.second, "name"), {b[0], b[1], b[2], b[3]}});
    }
    const long long active = Integer(root, "activeArtboard");
    if (d->Artboards().empty() ? active != 0 : (active < 0 || active >= static_cast<long long>(d->Artboards().size()))) {
        throw DocumentFormatError("the active artboard does not exist");
    }
    d->SetActiveArtboard(static_cast<int>(active));

    for (const auto& item : Child(root, "customColors")) {
        const ptree& c = item.second;
        AICustomColor def{};
        const std::string kind = Text(c, "kind");
        if (kind == "cmyk") {
            const auto v = Numbers(c, "values", 4);
            def.kind = kCustomFourColor;
            def.c.f = {v[0], v[1], v[2], v[3]};
        } else if (kind == "rgb") {
            const auto v = Numbers(c, "values", 3);
            def.kind = kCustomThreeColor;
            def.c.rgb = {v[0], v[1], v[2]};
        } else if (kind == "lab") {
            const auto v = Numbers(c, "values", 3);
            def.kind = kCustomLabColor;
            def.c.lab = {v[0], v[1], v[2]};
        } else {
            throw DocumentFormatError("unknown custom colour kind \"" + kind + "\"");
        }
        auto flagIt = c.find("flag");
        def.flag = flagIt != c.not_found() ? Integer16(c, "flag") : 0;
        if (Bool(c, "spot", false)) def.flag = static_cast<int16_t>(def.flag | kCustomSpotColor);
        else def.flag = static_cast<int16_t>(def.flag & ~kCustomSpotColor);
        const std::string name = Text(c, "name");
        if (!d->NewCustomColor(def, name)) throw DocumentFormatError("custom colour \"" + name + "\" is listed twice");
    }

    Reader reader(*d);
    bool first = true;
    for (const auto& item : Child(root, "swatchGroups")) {
        SwatchGroup* group = first ? d->SwatchGroups().front().get() : d->NewSwatchGroup(-1);
        group->name = Text(item.second, "name");
        first = false;
        for (const auto& s : Child(item.second, "swatches")) {
            Swatch* swatch = d->NewSwatch(group, reader.ReadColor(Child(s.second, "color")), -1);
            swatch->name = Text(s.second, "name");
        }
    }

    for (const auto& item : Child(root, "layers")) {
        const ptree& l = item.second;
        Layer* layer = d->AppendLayer(Text(l, "title"));
        layer->visible = Bool(l, "visible", true);
        layer->editable = Bool(l, "editable", true);
        layer->printed = Bool(l, "printed", true);
        layer->preview = Bool(l, "preview", true);
        layer->isTemplate = Bool(l, "template", false);
        layer->selected = Bool(l, "selected", false);
        layer->dimPlacedImages = Bool(l, "dimPlacedImages", false);
        for (const auto& art : Child(l, "art")) reader.ReadArt(art.second, layer->group.get(), 1);
    }
    const long long current = Integer(root, "currentLayer");
    if (current >= static_cast<long long>(d->Layers().size()) || current < -1 ||
        (current == -1 && !d->Layers().empty())) {
        throw DocumentFormatError("the current layer does not exist");
    }
    d->SetCurrentLayer(current >= 0 ? d->Layers()[static_cast<size_t>(current)].get() : nullptr);
    return d;
}

void SaveDocument(const Document& document, const std::string& path) {
    const std::string text = DocumentToJson(document);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::unique_ptr<Document> LoadDocument(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return DocumentFromJson(text.str());
    } catch (const DocumentFormatError& e) {
        throw DocumentFormatError(path + ": " + e.what());
    }
}

}  // namespace dh
