/*
 * Renders the document as SVG for its active artboard, or for the page when no valid artboard is
 * active. DocumentToSvg picks that frame, writes the root element in points, then one group per
 * layer from the bottom layer up. SvgWriter turns each layer's art into nested g and path
 * elements, mapping coordinates into the frame with y flipped. SvgColor turns each kind of paint
 * into a hex colour, and names are escaped before they go into attributes.
 */
#include "host/document/DocumentSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "host/document/NumberFormat.h"

namespace dh {
namespace {

struct Rgb {
    double r, g, b;
};

std::string Hex(const Rgb& c) {
    auto byte = [](double v) {
        // Components are clamped to 0..1, and NaN becomes 0 because it fails v >= 0. For example,
        // 0.5 becomes lround(127.5) = 128, written 80.
        if (!(v >= 0)) v = 0;
        if (v > 1) v = 1;
        return static_cast<int>(std::lround(v * 255));
    };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

// A plain conversion with no colour profile: c 0.2 and k 0.5 give red (1 - 0.2) * (1 - 0.5) = 0.4.
Rgb FromCmyk(double c, double m, double y, double k) { return {(1 - c) * (1 - k), (1 - m) * (1 - k), (1 - y) * (1 - k)}; }

Rgb FromLab(double l, double a, double b) {
    // CIE L*a*b* (D65) to sRGB.
    double fy = (l + 16) / 116, fx = fy + a / 500, fz = fy - b / 200;
    auto inv = [](double t) { return t > 6.0 / 29 ? t * t * t : 3 * (6.0 / 29) * (6.0 / 29) * (t - 4.0 / 29); };
    const double x = 0.95047 * inv(fx), y = inv(fy), z = 1.08883 * inv(fz);
    // The sRGB transfer curve, linear near zero. Results outside 0..1 are left for Hex to clamp.
    auto gamma = [](double v) { return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055; };
    return {gamma(3.2406 * x - 1.5372 * y - 0.4986 * z), gamma(-0.9689 * x + 1.8758 * y + 0.0415 * z),
            gamma(0.0557 * x - 0.2040 * y + 1.0570 * z)};
}

std::string Escape(const std::string& text) {
    // Only the four characters that break a double-quoted attribute or element text are replaced.
    // Apostrophes and all other bytes pass through.
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

class SvgWriter {
public:
    SvgWriter(const Document& document, const AIRealRect& frame) : fDocument(document), fFrame(frame) {}

    // The frame's top-left corner becomes the SVG origin and y is flipped. With a frame top of
    // 792, a document y of 700 becomes 92.
    std::string X(double x) const { return FormatNumber(x - fFrame.left); }
    std::string Y(double y) const { return FormatNumber(fFrame.top - y); }
    std::string Pt(const AIRealPoint& p) const { return X(p.h) + "," + Y(p.v); }

    std::string PathData(const Art& art) const {
        std::string d;
        const size_t n = art.segments.size();
        if (!n) return d;
        d += "M" + Pt(art.segments[0].p);
        // Each step draws the cubic from one anchor's out handle to the next anchor's in handle.
        // The step at i == n closes back to segment 0 only on a closed path of two or more
        // segments. Three closed segments give M, three C and Z, while one closed segment gives
        // only M and Z.
        for (size_t i = 1; i <= n; ++i) {
            if (i == n && !(art.closed && n > 1)) break;
            const AIPathSegment& a = art.segments[i - 1];
            const AIPathSegment& b = art.segments[i % n];
            d += " C" + Pt(a.out) + " " + Pt(b.in) + " " + Pt(b.p);
        }
        if (art.closed) d += " Z";
        return d;
    }

    std::string Paint(const Art& art) const {
        const AIPathStyle& s = art.style;
        std::string out = " fill=\"" + (s.fillPaint ? SvgColor(fDocument, s.fill.color) : std::string("none")) + "\"";
        if (s.fillPaint && s.evenodd) out += " fill-rule=\"evenodd\"";
        out += " stroke=\"" + (s.strokePaint ? SvgColor(fDocument, s.stroke.color) : std::string("none")) + "\"";
        if (s.strokePaint) {
            out += " stroke-width=\"" + FormatNumber(s.stroke.width) + "\"";
            static const char* const kCaps[] = {"butt", "round", "square"};
            static const char* const kJoins[] = {"miter", "round", "bevel"};
            if (s.stroke.cap >= 0 && s.stroke.cap <= 2) out += std::string(" stroke-linecap=\"") + kCaps[s.stroke.cap] + "\"";
            if (s.stroke.join >= 0 && s.stroke.join <= 2) out += std::string(" stroke-linejoin=\"") + kJoins[s.stroke.join] + "\"";
            const int length = std::clamp<int>(s.stroke.dash.length, 0, kMaxDashComponents);
            if (length > 0) {
                std::string dash;
                for (int i = 0; i < length; ++i) dash += (i ? "," : "") + FormatNumber(s.stroke.dash.array[i]);
                out += " stroke-dasharray=\"" + dash + "\"";
            }
        }
        return out;
    }

    void WriteArt(const Art& art, int depth) {
        const std::string indent(static_cast<size_t>(depth) * 2, ' ');
        const std::string id = art.name.empty() ? "" : " id=\"" + Escape(art.name) + "\"";
        const std::string hidden = (art.attributes & kArtHidden) ? " display=\"none\"" : "";
        // Only paths, compound paths and groups produce elements. Art of any other type writes
        // nothing.
        if (art.type == kPathArt) {
            fText += indent + "<path" + id + hidden + " d=\"" + PathData(art) + "\"" + Paint(art) + "/>\n";
        } else if (art.type == kCompoundPathArt) {
            std::string d;
            // A compound path becomes one path element whose data joins its path children, bottom
            // first, painted with the compound's own style. Children of any other type are not
            // written.
            for (auto it = art.children.rbegin(); it != art.children.rend(); ++it) {
                if ((*it)->type == kPathArt) d += (d.empty() ? "" : " ") + PathData(**it);
            }
            fText += indent + "<path" + id + hidden + " d=\"" + d + "\"" + Paint(art) + "/>\n";
        } else if (art.type == kGroupArt) {
            fText += indent + "<g" + id + hidden + ">\n";
            WriteChildren(art, depth + 1);
            fText += indent + "</g>\n";
        }
    }

    // The first child is the topmost: SVG paints later elements on top.
    void WriteChildren(const Art& art, int depth) {
        for (auto it = art.children.rbegin(); it != art.children.rend(); ++it) WriteArt(**it, depth);
    }

    std::string fText;

private:
    const Document& fDocument;
    AIRealRect fFrame;
};

}  // namespace

std::string SvgColor(const Document& document, const AIColor& color) {
    switch (color.kind) {
    // Gray is inverted, so 0 gives white and 1 gives black. For example, 0.25 becomes 0.75, then
    // lround(191.25) = 191, written #bfbfbf.
    case kGrayColor: return Hex({1 - color.g.gray, 1 - color.g.gray, 1 - color.g.gray});
    case kFourColor: return Hex(FromCmyk(color.f.cyan, color.f.magenta, color.f.yellow, color.f.black));
    case kThreeColor: return Hex({color.rgb.red, color.rgb.green, color.rgb.blue});
    case kCustomColor: {
        const CustomColor* custom = document.Live<CustomColor>(color.c.color);
        // A handle whose custom colour is gone paints nothing.
        if (!custom) return "none";
        const AICustomColor& d = custom->definition;
        Rgb rgb = d.kind == kCustomFourColor    ? FromCmyk(d.c.f.cyan, d.c.f.magenta, d.c.f.yellow, d.c.f.black)
                  : d.kind == kCustomThreeColor ? Rgb{d.c.rgb.red, d.c.rgb.green, d.c.rgb.blue}
                                                : FromLab(d.c.lab.l, d.c.lab.a, d.c.lab.b);
        const double tint = color.c.tint;  // 0 full colour, 1 white
        // Tint blends toward white: a red of 0.2 at tint 0.5 becomes 0.2 + 0.8 * 0.5 = 0.6.
        rgb = {rgb.r + (1 - rgb.r) * tint, rgb.g + (1 - rgb.g) * tint, rgb.b + (1 - rgb.b) * tint};
        return Hex(rgb);
    }
    default: return "none";
    }
}

std::string DocumentToSvg(const Document& document) {
    // The page frame has its top at the page height and its bottom at 0.
    AIRealRect frame{0, document.PageHeight(), document.PageWidth(), 0};
    const auto& boards = document.Artboards();
    // An active index that is negative or past the end falls back to the page.
    if (!boards.empty() && document.ActiveArtboard() >= 0 &&
        static_cast<size_t>(document.ActiveArtboard()) < boards.size()) {
        frame = boards[static_cast<size_t>(document.ActiveArtboard())].bounds;
    }
    const double width = frame.right - frame.left;
    const double height = frame.top - frame.bottom;
    SvgWriter w(document, frame);
    w.fText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The size is given in points and the viewBox uses the same numbers, so one user unit is one
    // point.
    w.fText += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + FormatNumber(width) + "pt\" height=\"" +
               FormatNumber(height) + "pt\" viewBox=\"0 0 " + FormatNumber(width) + " " + FormatNumber(height) +
               "\">\n";
    const auto& layers = document.Layers();
    // Layers are kept top first, so they are written in reverse and later groups paint over
    // earlier ones. A hidden layer is still written, with display none.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        const Layer& layer = **it;
        w.fText += "  <g id=\"" + Escape(layer.title) + "\" class=\"layer\"" +
                   (layer.visible ? "" : " display=\"none\"") + ">\n";
        w.WriteChildren(*layer.group, 2);
        w.fText += "  </g>\n";
    }
    w.fText += "</svg>\n";
    return w.fText;
}

void ExportSvg(const Document& document, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out << DocumentToSvg(document);
    out.close();
    // The stream is checked after opening and again after close, where a failed write or flush
    // shows.
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace dh
