#include "host/document/DocumentJson.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/document/JsonWriter.h"

namespace dh {
namespace {

using boost::property_tree::ptree;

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

void WriteNumbers(JsonWriter& w, std::initializer_list<double> values) {
    w.BeginArray();
    for (double v : values) w.Number(v);
    w.EndArray();
}

void WriteColor(JsonWriter& w, const AIColor& color) {
    w.BeginObject();
    switch (color.kind) {
    case kGrayColor:
        w.Key("kind").String("gray");
        w.Key("gray").Number(color.g.gray);
        break;
    case kFourColor:
        w.Key("kind").String("cmyk");
        w.Key("values");
        WriteNumbers(w, {color.f.cyan, color.f.magenta, color.f.yellow, color.f.black});
        break;
    case kThreeColor:
        w.Key("kind").String("rgb");
        w.Key("values");
        WriteNumbers(w, {color.rgb.red, color.rgb.green, color.rgb.blue});
        break;
    case kCustomColor: {
        const auto* custom = reinterpret_cast<const CustomColor*>(color.c.color);
        w.Key("kind").String("custom");
        w.Key("name").String(custom ? custom->name : "");
        w.Key("tint").Number(color.c.tint);
        break;
    }
    default: w.Key("kind").String("none"); break;
    }
    w.EndObject();
}

void WriteStyle(JsonWriter& w, const AIPathStyle& s) {
    w.BeginObject();
    w.Key("fillPaint").Bool(s.fillPaint);
    w.Key("fill");
    WriteColor(w, s.fill.color);
    w.Key("fillOverprint").Bool(s.fill.overprint);
    w.Key("strokePaint").Bool(s.strokePaint);
    w.Key("stroke");
    WriteColor(w, s.stroke.color);
    w.Key("strokeOverprint").Bool(s.stroke.overprint);
    w.Key("strokeWidth").Number(s.stroke.width);
    w.Key("dashOffset").Number(s.stroke.dash.offset);
    w.Key("dash").BeginArray();
    const int length = std::clamp<int>(s.stroke.dash.length, 0, kMaxDashComponents);
    for (int i = 0; i < length; ++i) w.Number(s.stroke.dash.array[i]);
    w.EndArray();
    w.Key("cap").Integer(s.stroke.cap);
    w.Key("join").Integer(s.stroke.join);
    w.Key("miterLimit").Number(s.stroke.miterLimit);
    w.Key("clip").Bool(s.clip);
    w.Key("lockClip").Bool(s.lockClip);
    w.Key("evenOdd").Bool(s.evenodd);
    w.Key("resolution").Number(s.resolution);
    w.EndObject();
}

void WriteArt(JsonWriter& w, const Art& art) {
    w.BeginObject();
    w.Key("kind").String(ArtKindName(art.type));
    w.Key("name").String(art.name);
    w.Key("selected").Bool((art.attributes & kArtSelected) != 0);
    w.Key("locked").Bool((art.attributes & kArtLocked) != 0);
    w.Key("hidden").Bool((art.attributes & kArtHidden) != 0);
    w.Key("clipMask").Bool((art.attributes & kArtIsClipMask) != 0);
    if (art.type == kPathArt) {
        w.Key("closed").Bool(art.closed);
        w.Key("segments").BeginArray();
        for (const AIPathSegment& s : art.segments) {
            w.BeginArray();
            for (double v : {s.p.h, s.p.v, s.in.h, s.in.v, s.out.h, s.out.v}) w.Number(v);
            w.Bool(s.corner);
            w.EndArray();
        }
        w.EndArray();
    }
    if (art.type == kPathArt || art.type == kCompoundPathArt) {
        w.Key("style");
        WriteStyle(w, art.style);
    }
    if (art.type == kGroupArt || art.type == kCompoundPathArt) {
        w.Key("children").BeginArray();
        for (const auto& child : art.children) WriteArt(w, *child);
        w.EndArray();
    }
    w.EndObject();
}

void WriteCustomDefinition(JsonWriter& w, const AICustomColor& d) {
    switch (d.kind) {
    case kCustomFourColor:
        w.Key("kind").String("cmyk");
        w.Key("values");
        WriteNumbers(w, {d.c.f.cyan, d.c.f.magenta, d.c.f.yellow, d.c.f.black});
        break;
    case kCustomThreeColor:
        w.Key("kind").String("rgb");
        w.Key("values");
        WriteNumbers(w, {d.c.rgb.red, d.c.rgb.green, d.c.rgb.blue});
        break;
    default:
        w.Key("kind").String("lab");
        w.Key("values");
        WriteNumbers(w, {d.c.lab.l, d.c.lab.a, d.c.lab.b});
        break;
    }
    w.Key("spot").Bool((d.flag & kCustomSpotColor) != 0);
    w.Key("flag").Integer(d.flag);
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
            color.c.color = reinterpret_cast<AICustomColorHandle>(custom);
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
    JsonWriter w;
    w.BeginObject();
    w.Key("format").String(kFormat);
    w.Key("version").Integer(kFormatVersion);
    w.Key("page").BeginObject();
    w.Key("width").Number(d.PageWidth());
    w.Key("height").Number(d.PageHeight());
    w.Key("origin");
    WriteNumbers(w, {d.PageOrigin().h, d.PageOrigin().v});
    w.EndObject();
    w.Key("scale").Number(d.Scale());
    w.Key("rulerUnits").Integer(d.RulerUnits());
    w.Key("view").BeginObject();
    w.Key("centre");
    WriteNumbers(w, {d.GetView().centre.h, d.GetView().centre.v});
    w.Key("zoom").Number(d.GetView().zoom);
    w.EndObject();
    w.Key("artboards").BeginArray();
    for (const Artboard& a : d.Artboards()) {
        w.BeginObject();
        w.Key("name").String(a.name);
        w.Key("bounds");
        WriteNumbers(w, {a.bounds.left, a.bounds.top, a.bounds.right, a.bounds.bottom});
        w.EndObject();
    }
    w.EndArray();
    w.Key("activeArtboard").Integer(d.ActiveArtboard());
    w.Key("customColors").BeginArray();
    for (const auto& c : d.CustomColors()) {
        w.BeginObject();
        w.Key("name").String(c->name);
        WriteCustomDefinition(w, c->definition);
        w.EndObject();
    }
    w.EndArray();
    w.Key("swatchGroups").BeginArray();
    for (const auto& g : d.SwatchGroups()) {
        w.BeginObject();
        w.Key("name").String(g->name);
        w.Key("swatches").BeginArray();
        for (const auto& s : g->swatches) {
            w.BeginObject();
            w.Key("name").String(s->name);
            w.Key("color");
            WriteColor(w, s->color);
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
    w.Key("currentLayer").Integer(d.LayerIndex(d.CurrentLayer()));
    w.Key("layers").BeginArray();
    for (const auto& layer : d.Layers()) {
        w.BeginObject();
        w.Key("title").String(layer->title);
        w.Key("visible").Bool(layer->visible);
        w.Key("editable").Bool(layer->editable);
        w.Key("printed").Bool(layer->printed);
        w.Key("preview").Bool(layer->preview);
        w.Key("template").Bool(layer->isTemplate);
        w.Key("selected").Bool(layer->selected);
        w.Key("dimPlacedImages").Bool(layer->dimPlacedImages);
        w.Key("art").BeginArray();
        for (const auto& art : layer->group->children) WriteArt(w, *art);
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return w.Text() + "\n";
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
