// Reading a document's JSON values (the schema is described in host/README.md): every check and
// the reason of every refusal.
#include "host/document/DocumentValuesReader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "host/document/DocumentJson.h"

namespace dh {
namespace {

using Value = JsonValues::Value;

// Any name outside these six is refused, a missing kind included, since Text gives an empty string
// for an absent member.
int16_t ArtKindFromName(const std::string& name) {
    if (name == "group") return kGroupArt;
    if (name == "path") return kPathArt;
    if (name == "compound") return kCompoundPathArt;
    if (name == "text") return kTextFrameArt;
    if (name == "placed") return kPlacedArt;
    if (name == "other") return kOtherArt;
    throw DocumentFormatError("unknown art kind \"" + name + "\"");
}

// A required member: its absence is refused with the key named, while the optional readers below
// call Find and check Exists themselves.
Value Child(const Value& node, const char* key) {
    const Value child = node.Find(key);
    if (!child.Exists()) throw DocumentFormatError(std::string("missing member \"") + key + "\"");
    return child;
}

// A number, from a JSON number, null (not a number) or a text that reads as one.
double ToNumber(const Value& node, const std::string& what) {
    // Only a scalar with text qualifies: an object, an array or an empty text is refused before
    // any conversion.
    const std::string_view text = node.Text();
    if (text.empty() || !node.HasNoMembers()) throw DocumentFormatError(what + " is not a number");
    if (node.IsNumber()) {
        // Out of a double's range the parser gives infinity or zero; such a text is refused.
        const double v = node.Number();
        // isnormal is false for zero, subnormals, infinities and NaN, so such numbers are read
        // again by strtod below: zero comes back as 0, and a text that overflows a double sets
        // ERANGE and is refused, e.g. 1e400.
        if (std::isnormal(v)) return v;
    } else if (text == "null") {
        return std::nan("");
    }
    // strtod reads up to a terminator, which a string_view need not end in, so the text is copied
    // first.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    // Characters left after the number, as in "12px", refuse the text; errno is cleared above so
    // that only this call's ERANGE counts.
    if (*end != '\0' || errno == ERANGE) throw DocumentFormatError(what + " is not a number: " + copy);
    return value;
}

double Number(const Value& node, const char* key) { return ToNumber(Child(node, key), std::string("\"") + key + "\""); }

long long Integer(const Value& node, const char* key) {
    const double v = Number(node, key);
    // Written negated so that NaN is refused too, since every comparison with NaN is false; the
    // range is a 32-bit signed integer's, and 2.5 fails the floor test.
    if (!(v >= -2147483648.0 && v <= 2147483647.0) || v != std::floor(v)) {
        throw DocumentFormatError(std::string("\"") + key + "\" is not an integer");
    }
    return static_cast<long long>(v);
}

// Narrows further: 40000 passes Integer but is refused here.
int16_t Integer16(const Value& node, const char* key) {
    const long long v = Integer(node, key);
    if (v < -32768 || v > 32767) throw DocumentFormatError(std::string("\"") + key + "\" is out of range");
    return static_cast<int16_t>(v);
}

// An absent member takes the fallback, but a present one must be exactly true or false; 1 or "yes"
// is refused.
bool Bool(const Value& node, const char* key, bool fallback) {
    const Value v = node.Find(key);
    if (!v.Exists()) return fallback;
    if (v.HasNoMembers()) {
        if (v.Text() == "true") return true;
        if (v.Text() == "false") return false;
    }
    throw DocumentFormatError(std::string("\"") + key + "\" is not true or false");
}

// An absent text reads as empty rather than failing, so names and titles are optional.
std::string Text(const Value& node, const char* key) {
    const Value v = node.Find(key);
    if (!v.Exists()) return std::string();
    if (!v.HasNoMembers()) throw DocumentFormatError(std::string("\"") + key + "\" is not a text");
    return std::string(v.Text());
}

size_t MemberCount(const Value& node) {
    size_t count = 0;
    for (auto member = node.begin(); member != node.end(); ++member) ++count;
    return count;
}

// Every element of a required array is converted first, so a bad element is reported before a
// wrong length; count 0 accepts any length, as the dash list needs.
std::vector<double> Numbers(const Value& node, const char* key, size_t count) {
    std::vector<double> values;
    const std::string what = std::string("an element of \"") + key + "\"";
    for (const Value item : Child(node, key)) values.push_back(ToNumber(item, what));
    if (count && values.size() != count) {
        throw DocumentFormatError(std::string("\"") + key + "\" needs " + std::to_string(count) + " numbers");
    }
    return values;
}

}  // namespace

DocumentValuesReader::DocumentValuesReader() : fDocument(std::make_unique<Document>(1, 1)) {}

void DocumentValuesReader::ReadColor(const Value& node, AIColor& color) {
    // Reset first so that no field of an earlier colour survives into a kind that does not set it.
    color = AIColor{};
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
        color.kind = kCustomColor;
        CustomColor* custom = fDocument->FindCustomColor(name);
        if (custom) {
            color.c.color = ToHandle<AICustomColorHandle>(custom);
        } else if (fCustomColorsRead) {
            throw DocumentFormatError("unknown custom colour \"" + name + "\"");
        } else {
            // The custom colours come later in the text.
            fUnresolved.push_back({&color, name});
        }
        // The tint is required whether the definition was found or parked.
        color.c.tint = Number(node, "tint");
    } else if (kind == "none") {
        color.kind = kNoneColor;
    } else {
        throw DocumentFormatError("unknown colour kind \"" + kind + "\"");
    }
}

void DocumentValuesReader::ReadStyle(const Value& node, AIPathStyle& s) {
    // Both colours are required members and read in full even when their paint flag is false.
    s.fillPaint = Bool(node, "fillPaint", false);
    ReadColor(Child(node, "fill"), s.fill.color);
    s.fill.overprint = Bool(node, "fillOverprint", false);
    s.strokePaint = Bool(node, "strokePaint", false);
    ReadColor(Child(node, "stroke"), s.stroke.color);
    s.stroke.overprint = Bool(node, "strokeOverprint", false);
    s.stroke.width = Number(node, "strokeWidth");
    s.stroke.dash.offset = Number(node, "dashOffset");
    const auto dash = Numbers(node, "dash", 0);
    // Checked before anything is written, so dash.array is never written past kMaxDashComponents.
    if (dash.size() > kMaxDashComponents) throw DocumentFormatError("too many dash components");
    s.stroke.dash.length = static_cast<int16_t>(dash.size());
    for (size_t i = 0; i < dash.size(); ++i) s.stroke.dash.array[i] = dash[i];
    // Cap and join are taken as any 32-bit integers; no named values are checked here.
    s.stroke.cap = static_cast<int32_t>(Integer(node, "cap"));
    s.stroke.join = static_cast<int32_t>(Integer(node, "join"));
    s.stroke.miterLimit = Number(node, "miterLimit");
    s.clip = Bool(node, "clip", false);
    s.lockClip = Bool(node, "lockClip", false);
    s.evenodd = Bool(node, "evenOdd", false);
    s.resolution = Number(node, "resolution");
}

void DocumentValuesReader::ReadSegments(const Value& list, Art& art) {
    // The reservation is capped so that a huge list reserves no more than the 32767 limit below,
    // plus one.
    art.segments.reserve(std::min<size_t>(MemberCount(list), 32768));
    for (const Value item : list) {
        // Seven members: anchor, in handle and out handle as x, y pairs, then the corner flag.
        if (MemberCount(item) != 7) throw DocumentFormatError("a segment needs 6 numbers and a corner flag");
        double v[6];
        std::string_view corner;
        size_t i = 0;
        for (const Value f : item) {
            if (i < 6) v[i] = ToNumber(f, "a segment coordinate");
            else corner = f.Text();
            ++i;
        }
        if (corner != "true" && corner != "false") throw DocumentFormatError("a corner flag is not true or false");
        AIPathSegment s{};
        s.p = {v[0], v[1]};
        s.in = {v[2], v[3]};
        s.out = {v[4], v[5]};
        s.corner = corner == "true";
        art.segments.push_back(s);
    }
    // The limit is checked once the list has been read, so a longer path is refused as a whole.
    if (art.segments.size() > 32767) throw DocumentFormatError("a path has too many segments");
}

void DocumentValuesReader::ReadArt(const Value& node, Art* parent, int depth) {
    // Top-level art comes in at depth 1, so with kMaxArtDepth 64 a chain may hold 64 levels; the
    // next is refused before anything is appended, which bounds the recursion.
    if (depth > kMaxArtDepth) throw DocumentFormatError("art nested too deeply");
    Art* art = fDocument->AppendArt(parent, ArtKindFromName(Text(node, "kind")));
    art->name = Text(node, "name");
    int32_t attributes = 0;
    if (Bool(node, "selected", false)) attributes |= kArtSelected;
    if (Bool(node, "locked", false)) attributes |= kArtLocked;
    if (Bool(node, "hidden", false)) attributes |= kArtHidden;
    if (Bool(node, "clipMask", false)) attributes |= kArtIsClipMask;
    art->attributes = attributes;
    // Only paths carry segments and a closed flag; paths and compound paths both carry a style.
    if (art->type == kPathArt) {
        art->closed = Bool(node, "closed", false);
        ReadSegments(Child(node, "segments"), *art);
    }
    if (art->type == kPathArt || art->type == kCompoundPathArt) ReadStyle(Child(node, "style"), art->style);
    const Value children = node.Find("children");
    if (children.Exists()) {
        // Children on any other kind are refused rather than ignored.
        if (art->type != kGroupArt && art->type != kCompoundPathArt) {
            throw DocumentFormatError("only groups and compound paths have children");
        }
        for (const Value child : children) ReadArt(child, art, depth + 1);
    }
}

Layer* DocumentValuesReader::LayerOfItem(size_t n, const Value& item) {
    // Layers made while the art streams in and those made by Finish both come through here, so
    // each item gets one layer whichever asks first.
    if (n >= fLayers.size()) fLayers.resize(n + 1, nullptr);
    if (!fLayers[n]) fLayers[n] = fDocument->AppendLayer(Text(item, "title"));
    return fLayers[n];
}

void DocumentValuesReader::BeforeFirstArt(const Value& root) {
    // Runs once, however many art items reach it.
    if (fBeforeFirstArtDone) return;
    fBeforeFirstArtDone = true;
    // The format is checked only if it has already been parsed, the version likewise; Finish
    // repeats the check with the version required.
    if (root.Find("format").Exists()) CheckFormat(root, root.Find("version").Exists());
    if (root.Find("customColors").Exists()) {
        try {
            ReadCustomColors(root);
        } catch (const DocumentFormatError& e) {
            // The reason is kept so that Finish raises it in schema order without reading a partly
            // added list again, where names already added would count as listed twice.
            fCustomColorsError = e.what();
            throw;
        }
    }
}

void DocumentValuesReader::CheckFormat(const Value& root, bool version) {
    if (Text(root, "format") != kDocumentFormat) throw DocumentFormatError("not a dirohost document");
    if (version && Integer(root, "version") != kDocumentFormatVersion) {
        throw DocumentFormatError("unsupported document version");
    }
}

void DocumentValuesReader::ReadCustomColors(const Value& root) {
    for (const Value c : Child(root, "customColors")) {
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
        // flag is optional and defaults to 0; the spot bit then comes from spot alone, set when
        // true and cleared otherwise, whatever flag held.
        def.flag = c.Find("flag").Exists() ? Integer16(c, "flag") : 0;
        if (Bool(c, "spot", false)) def.flag = static_cast<int16_t>(def.flag | kCustomSpotColor);
        else def.flag = static_cast<int16_t>(def.flag & ~kCustomSpotColor);
        const std::string name = Text(c, "name");
        if (!fDocument->NewCustomColor(def, name)) throw DocumentFormatError("custom colour \"" + name + "\" is listed twice");
    }
    // Set before resolving so that ReadColor refuses unknown names at once from here on; each
    // parked reference is then patched, and a name still missing is refused.
    fCustomColorsRead = true;
    for (const Unresolved& u : fUnresolved) {
        CustomColor* custom = fDocument->FindCustomColor(u.name);
        if (!custom) throw DocumentFormatError("unknown custom colour \"" + u.name + "\"");
        u.color->c.color = ToHandle<AICustomColorHandle>(custom);
    }
    fUnresolved.clear();
}

std::unique_ptr<Document> DocumentValuesReader::Finish(const Value& root, const std::string& refusal, size_t refusedLayer) {
    // Here the version is required even if BeforeFirstArt saw none.
    CheckFormat(root, true);
    Document& d = *fDocument;
    const Value page = Child(root, "page");
    const double width = Number(page, "width");
    const double height = Number(page, "height");
    // Negated so that null (NaN) is refused along with zero and negative sizes.
    if (!(width > 0) || !(height > 0)) throw DocumentFormatError("the page size must be positive");
    d.SetPageSize(width, height);
    const auto origin = Numbers(page, "origin", 2);
    d.SetPageOrigin({origin[0], origin[1]});
    d.SetScale(Number(root, "scale"));
    d.SetRulerUnits(Integer16(root, "rulerUnits"));
    const Value view = Child(root, "view");
    const auto centre = Numbers(view, "centre", 2);
    d.GetView().centre = {centre[0], centre[1]};
    d.GetView().zoom = Number(view, "zoom");

    // The artboards in the text replace any the document had.
    d.Artboards().clear();
    for (const Value item : Child(root, "artboards")) {
        const auto b = Numbers(item, "bounds", 4);
        d.Artboards().push_back(Artboard{Text(item, "name"), {b[0], b[1], b[2], b[3]}});
    }
    const long long active = Integer(root, "activeArtboard");
    // With no artboards the index must be 0, otherwise in [0, count): three artboards accept 0 to
    // 2 and refuse 3 and -1.
    if (d.Artboards().empty() ? active != 0 : (active < 0 || active >= static_cast<long long>(d.Artboards().size()))) {
        throw DocumentFormatError("the active artboard does not exist");
    }
    d.SetActiveArtboard(static_cast<int>(active));

    // A refusal from BeforeFirstArt is raised here, at the custom colours' place in the schema; if
    // no art caused the list to be read, it is read now.
    if (!fCustomColorsError.empty()) throw DocumentFormatError(fCustomColorsError);
    if (!fCustomColorsRead) ReadCustomColors(root);

    bool first = true;
    for (const Value item : Child(root, "swatchGroups")) {
        // The text's first group names the document's existing front group; each later one is a
        // new group.
        SwatchGroup* group = first ? d.SwatchGroups().front().get() : d.NewSwatchGroup(-1);
        group->name = Text(item, "name");
        first = false;
        for (const Value s : Child(item, "swatches")) {
            AIColor color{};
            ReadColor(Child(s, "color"), color);
            Swatch* swatch = d.NewSwatch(group, color, -1);
            swatch->name = Text(s, "name");
        }
    }

    size_t n = 0;
    for (const Value l : Child(root, "layers")) {
        // Reuses a layer made while its art streamed in; title and flags are set again from the
        // full item.
        Layer* layer = LayerOfItem(n++, l);
        layer->title = Text(l, "title");
        layer->visible = Bool(l, "visible", true);
        layer->editable = Bool(l, "editable", true);
        layer->printed = Bool(l, "printed", true);
        layer->preview = Bool(l, "preview", true);
        layer->isTemplate = Bool(l, "template", false);
        layer->selected = Bool(l, "selected", false);
        layer->dimPlacedImages = Bool(l, "dimPlacedImages", false);
        const Value art = Child(l, "art");
        // The streamed art's refusal is raised at its layer, after that layer's flags and art
        // member were checked, so errors earlier in the schema come first.
        if (!refusal.empty() && n - 1 == refusedLayer) throw DocumentFormatError(refusal);
        // Art taken while parsing was read then; only art not taken is read now, at depth 1 under
        // the layer's group.
        if (!art.Taken()) {
            for (const Value item : art) ReadArt(item, layer->group.get(), 1);
        }
    }
    // A refused layer past the last item still raises the refusal.
    if (!refusal.empty()) throw DocumentFormatError(refusal);
    const long long current = Integer(root, "currentLayer");
    // -1 means no current layer and is allowed only when there are no layers: with two layers 0
    // and 1 pass, 2 and -1 are refused.
    if (current >= static_cast<long long>(d.Layers().size()) || current < -1 ||
        (current == -1 && !d.Layers().empty())) {
        throw DocumentFormatError("the current layer does not exist");
    }
    d.SetCurrentLayer(current >= 0 ? d.Layers()[static_cast<size_t>(current)].get() : nullptr);
    // Ownership passes to the caller; the reader holds no document afterwards.
    return std::move(fDocument);
}

}  // namespace dh
