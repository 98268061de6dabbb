/*
 * Registers the script commands that make, open, save and export documents, edit their layers,
 * paint, shapes, selection and artboards, and drive the plug-in's menus, tools and timers. Queued
 * colour picker and colour dialog answers and preference values are set here too. Each command
 * parses its string arguments with ParseNumber, Number or ParseColor and reports bad input by
 * throwing ScriptError. Shapes from "rect" and "path" go through NewShape onto the document's
 * current layer with the paint last set by "paint". "new" and "open" reset that paint to its
 * defaults.
 */
#include "host/DocumentCommands.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <limits>

#include "SPErrors.h"
#include "host/Host.h"
#include "host/HostActions.h"
#include "host/Script.h"
#include "host/document/Document.h"
#include "host/document/DocumentJson.h"
#include "host/document/DocumentSvg.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

using Args = std::vector<std::string>;
// Upper argument limit for commands that take any number of arguments, such as "expect-layers" and
// "path".
constexpr size_t kMany = std::numeric_limits<size_t>::max();

// Succeeds only when strtod uses the whole text and the result is finite, so "12px" and "inf"
// fail; the empty check keeps "" from reading as 0.
bool ParseNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return *end == '\0' && std::isfinite(value);
}

// Like ParseNumber, but names the argument in the thrown error, e.g. WIDTH is not a number: abc.
double Number(const std::string& text, const char* what) {
    double value = 0;
    if (!ParseNumber(text, value)) throw ScriptError(std::string(what) + " is not a number: " + text);
    return value;
}

// Turns any non-zero suite or message result into a ScriptError that carries the numeric code.
void Check(ASErr result, const std::string& what) {
    if (result != 0) throw ScriptError(what + " returned error " + std::to_string(result));
}

// The paint new shapes get: set by "paint", kept until a document is made or opened (its spot
// colours belong to the document it was set in).
struct Paint {
    // Defaults: a dark grey fill (gray 0.2) and a gray 1.0 stroke, both painted, 1 point wide.
    AIColor fill{};
    AIColor stroke{};
    bool fillPaint = true;
    bool strokePaint = true;
    double width = 1.0;
    Paint() {
        fill.kind = kGrayColor;
        fill.g.gray = 0.2;
        stroke.kind = kGrayColor;
        stroke.g.gray = 1.0;
    }
};

// A single function-local static shared by every command, so a "paint" lasts across later "rect"
// and "path" commands.
Paint& CurrentPaint() {
    static Paint sPaint;
    return sPaint;
}

// "none", "rgb:RRGGBB", or "spot:NAME" for a custom colour of the document.
AIColor ParseColor(Host& host, const std::string& text, bool& paint) {
    // Sets paint to false only for "none", so the caller learns whether the fill or stroke is
    // painted at all.
    AIColor color{};
    paint = true;
    if (text == "none") {
        color.kind = kNoneColor;
        paint = false;
    } else if (text.size() == 10 && text.rfind("rgb:", 0) == 0) {
        char* end = nullptr;
        const unsigned long v = std::strtoul(text.c_str() + 4, &end, 16);
        if (*end || text[4] == '-' || text[4] == '+' || text[4] == ' ') throw ScriptError("bad colour " + text);
        color.kind = kThreeColor;
        // Each byte is scaled to 0..1, e.g. rgb:FF8000 gives red 1.0, green 128/255 ≈ 0.502 and
        // blue 0.
        color.rgb = {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
    } else if (text.rfind("spot:", 0) == 0) {
        // Looks the colour up in the script's document, so "spot:" fails when that document has no
        // custom colour of that name.
        CustomColor* custom = ScriptDocument(host).FindCustomColor(text.substr(5));
        if (!custom) throw ScriptError("no custom colour \"" + text.substr(5) + "\"");
        color.kind = kCustomColor;
        color.c.color = ToHandle<AICustomColorHandle>(custom);
        color.c.tint = 0;
    } else {
        throw ScriptError("bad colour " + text + " (none, rgb:RRGGBB or spot:NAME)");
    }
    return color;
}

// Builds an open or closed path on the current layer, topmost in its group, and gives it the
// current paint.
Art* NewShape(Host& host, const std::vector<AIRealPoint>& points, bool closed, const std::string& name) {
    Document& d = ScriptDocument(host);
    Layer* layer = d.CurrentLayer();
    if (!layer) throw ScriptError("the document has no layer");
    Art* art = d.NewArt(kPathArt, kPlaceInsideOnTop, layer->group.get());
    // In and out handles equal the anchor, so every segment is a straight corner.
    for (const AIRealPoint& p : points) art->segments.push_back(AIPathSegment{p, p, p, true});
    art->closed = closed;
    art->name = name;
    const Paint& paint = CurrentPaint();
    art->style.fillPaint = paint.fillPaint;
    art->style.fill.color = paint.fill;
    art->style.strokePaint = paint.strokePaint;
    art->style.stroke.color = paint.stroke;
    art->style.stroke.width = paint.width;
    // The document is told of the new art first, then the plug-in side is told that art properties
    // changed.
    d.Changed(art);
    ArtPropertiesChanged();
    return art;
}

}  // namespace

void AddDocumentCommands(ScriptCommands& c) {
    // Makes a page of the given size with one layer and makes it the host's document, replacing
    // any open one.
    c.Add("new", "new WIDTH HEIGHT", 2, 2, [](Host& host, const Args& a) {
        const double w = Number(a[0], "WIDTH"), h = Number(a[1], "HEIGHT");
        // The negated comparison also rejects NaN, although ParseNumber already turns non-finite
        // values away.
        if (!(w > 0) || !(h > 0)) throw ScriptError("the page size must be positive");
        auto d = std::make_unique<Document>(w, h);
        d->AppendLayer("Layer 1");
        host.SetDocument(std::move(d));
        CurrentPaint() = Paint();
    });
    c.Add("open", "open FILE", 1, 1, [](Host& host, const Args& a) {
        host.SetDocument(LoadDocument(a[0]));
        CurrentPaint() = Paint();
    });
    c.Add("close", "close", 0, 0, [](Host& host, const Args&) { host.SetDocument(nullptr); });
    c.Add("print-layers", "print-layers", 0, 0, [](Host& host, const Args&) {
        for (const auto& layer : ScriptDocument(host).Layers()) {
            // Counts only the layer group's direct children, not art nested inside groups.
            const size_t count = static_cast<size_t>(std::distance(layer->group->children.begin(), layer->group->children.end()));
            std::cout << "  layer \"" << layer->title << "\": " << count << (count == 1 ? " object" : " objects")
                      << std::endl;
        }
    });
    c.Add("save", "save FILE", 1, 1, [](Host& host, const Args& a) { SaveDocument(ScriptDocument(host), a[0]); });
    c.Add("export", "export FILE", 1, 1, [](Host& host, const Args& a) { ExportSvg(ScriptDocument(host), a[0]); });
    // Makes the layer current. It creates the layer above all others when no layer has the title.
    c.Add("layer", "layer \"TITLE\" [hidden|visible] [locked|unlocked] [template]", 1, 4,
          [](Host& host, const Args& a) {
              Document& d = ScriptDocument(host);
              Layer* layer = d.FindLayer(a[0]);
              if (!layer) {
                  layer = d.InsertLayer(nullptr, kPlaceAboveAll);
                  layer->title = a[0];
              }
              // Options apply in order, so "hidden visible" leaves the layer visible. "template"
              // can only turn the flag on.
              for (size_t i = 1; i < a.size(); ++i) {
                  if (a[i] == "hidden") layer->visible = false;
                  else if (a[i] == "visible") layer->visible = true;
                  else if (a[i] == "locked") layer->editable = false;
                  else if (a[i] == "unlocked") layer->editable = true;
                  else if (a[i] == "template") layer->isTemplate = true;
                  else throw ScriptError("unknown layer option " + a[i]);
              }
              d.SetCurrentLayer(layer);
              d.LayersChanged();
              DocumentChanged();
          });
    c.Add("delete-layer", "delete-layer \"TITLE\"", 1, 1, [](Host& host, const Args& a) {
        Document& d = ScriptDocument(host);
        Layer* layer = d.FindLayer(a[0]);
        if (!layer) throw ScriptError("no layer \"" + a[0] + "\"");
        d.DeleteLayer(layer);
        DocumentChanged();
    });
    // Compares the full ordered list of titles, so with no arguments it passes only when the
    // document has no layers.
    c.Add("expect-layers", "expect-layers \"TITLE\"...   (the layers from the top, exactly)", 0, kMany,
          [](Host& host, const Args& a) {
              std::vector<std::string> titles;
              for (const auto& layer : ScriptDocument(host).Layers()) titles.push_back(layer->title);
              if (titles != a) {
                  std::string found;
                  for (const std::string& t : titles) found += " \"" + t + "\"";
                  throw ScriptError("the layers are" + (found.empty() ? std::string(" none") : found));
              }
          });
    c.Add("expect-art", "expect-art \"NAME\" [\"LAYER\"]   (art of that name exists, on that layer)", 1, 2,
          [](Host& host, const Args& a) {
              Art* art = ScriptDocument(host).FindArtByName(a[0]);
              if (!art) throw ScriptError("no art named \"" + a[0] + "\"");
              // Art with no layer fails any layer check, and the error then shows an empty title.
              if (a.size() > 1 && (!art->layer || art->layer->title != a[1])) {
                  throw ScriptError("\"" + a[0] + "\" is on layer \"" + (art->layer ? art->layer->title : "") + "\"");
              }
          });
    c.Add("paint", "paint FILL STROKE [WIDTH]   (colours: none, rgb:RRGGBB, spot:NAME)", 2, 3,
          [](Host& host, const Args& a) {
              // Starts from the defaults and replaces the current paint only when every argument
              // parsed, so a bad colour leaves the old paint in place.
              Paint p;
              p.fill = ParseColor(host, a[0], p.fillPaint);
              p.stroke = ParseColor(host, a[1], p.strokePaint);
              if (a.size() > 2) {
                  p.width = Number(a[2], "WIDTH");
                  // Written as not (width >= 0) so that NaN is turned away too.
                  if (!(p.width >= 0)) throw ScriptError("the stroke width must not be negative");
              }
              CurrentPaint() = p;
          });
    // Defines a document spot colour from an RGB value and adds a swatch of the same name to the
    // first swatch group.
    c.Add("spot", "spot \"NAME\" rgb:RRGGBB", 2, 2, [](Host& host, const Args& a) {
        bool paint = false;
        const AIColor rgb = ParseColor(host, a[1], paint);
        // Rejects "none" and "spot:" values; only an rgb: colour can define a new spot colour.
        if (rgb.kind != kThreeColor) throw ScriptError("a spot colour needs rgb:RRGGBB");
        AICustomColor def{};
        def.kind = kCustomThreeColor;
        def.c.rgb = rgb.rgb;
        def.flag = kCustomSpotColor;
        Document& d = ScriptDocument(host);
        CustomColor* custom = d.NewCustomColor(def, a[0]);
        // A null result means the name is already taken, which is reported instead of overwriting
        // the colour.
        if (!custom) throw ScriptError("a custom colour \"" + a[0] + "\" exists already");
        AIColor color{};
        color.kind = kCustomColor;
        color.c.color = ToHandle<AICustomColorHandle>(custom);
        d.NewSwatch(d.SwatchGroups().front().get(), color, -1)->name = a[0];
    });
    c.Add("rect", "rect LEFT TOP RIGHT BOTTOM [\"NAME\"]", 4, 5, [](Host& host, const Args& a) {
        const double l = Number(a[0], "LEFT"), t = Number(a[1], "TOP"), r = Number(a[2], "RIGHT"),
                     b = Number(a[3], "BOTTOM");
        // The corners run top-left, top-right, bottom-right, bottom-left as a closed path. The
        // name is empty when none is given.
        NewShape(host, {{l, t}, {r, t}, {r, b}, {l, b}}, true, a.size() > 4 ? a[4] : std::string());
    });
    // Arguments are read as numbers until the first that does not parse. Then come an optional
    // "closed" and an optional name, and anything after those is an error. For example, 0 0 10 10
    // closed box gives two points, a closed path and the name box.
    c.Add("path", "path X1 Y1 X2 Y2 ... [closed] [\"NAME\"]", 4, kMany, [](Host& host, const Args& a) {
        std::vector<double> numbers;
        size_t i = 0;
        double v = 0;
        for (; i < a.size() && ParseNumber(a[i], v); ++i) numbers.push_back(v);
        bool closed = false;
        if (i < a.size() && a[i] == "closed") {
            closed = true;
            ++i;
        }
        std::string name;
        if (i < a.size()) name = a[i++];
        if (i != a.size()) throw ScriptError("unexpected " + a[i]);
        if (numbers.size() < 4 || numbers.size() % 2) throw ScriptError("a path needs two or more X Y pairs");
        // Caps the path at 32767 points, checked on pairs after the even-count check.
        if (numbers.size() / 2 > 32767) throw ScriptError("a path has too many points");
        std::vector<AIRealPoint> points;
        for (size_t k = 0; k < numbers.size(); k += 2) points.push_back({numbers[k], numbers[k + 1]});
        NewShape(host, points, closed, name);
    });
    c.Add("select", "select all | select none | select \"NAME\"", 1, 1, [](Host& host, const Args& a) {
        Document& d = ScriptDocument(host);
        // The keywords win over art names, so art named "all" or "none" cannot be selected by
        // name.
        if (a[0] == "all" || a[0] == "none") {
            d.SelectAll(a[0] == "all");
        } else {
            Art* art = d.FindArtByName(a[0]);
            if (!art) throw ScriptError("no art named \"" + a[0] + "\"");
            // Adds the art to the selection without clearing what was already selected.
            art->attributes |= kArtSelected;
        }
        SelectionChanged();
    });
    c.Add("menu", "menu \"ITEM TEXT\"", 1, 1, [](Host& host, const Args& a) {
        MenuItemRecord* item = host.UI().FindItemByText(a[0]);
        if (!item) throw ScriptError("no menu item \"" + a[0] + "\"");
        const ASErr result = ChooseMenuItem(host, *item);
        // A disabled item gets its own message; any other non-zero result goes through Check.
        if (result == kAIMenuDisabledErr) throw ScriptError("the menu item \"" + a[0] + "\" is disabled");
        Check(result, "menu \"" + a[0] + "\"");
    });
    c.Add("tool", "tool \"TOOL TITLE\" click X Y | tool \"TOOL TITLE\" select | tool \"TOOL TITLE\" options", 2, 4,
          [](Host& host, const Args& a) {
        ToolRecord* tool = host.UI().FindToolByText(a[0]);
        if (!tool) throw ScriptError("no tool \"" + a[0] + "\"");
        // Each form is accepted only with its exact argument count: two for select and options,
        // four for click.
        if (a[1] == "select" && a.size() == 2) {
            Check(SelectTool(host, *tool), "tool \"" + a[0] + "\" select");
        } else if (a[1] == "options" && a.size() == 2) {
            Check(EditToolOptions(host, *tool), "tool \"" + a[0] + "\" options");
        } else if (a[1] == "click" && a.size() == 4) {
            // ClickTool selects the tool first when it is not already selected.
            Check(ClickTool(host, *tool, {Number(a[2], "X"), Number(a[3], "Y")}), "tool \"" + a[0] + "\" click");
        } else {
            throw ScriptError("usage: tool \"TOOL TITLE\" click X Y | select | options");
        }
    });
    c.Add("timer", "timer \"NAME\"", 1, 1, [](Host& host, const Args& a) {
        TimerRecord* timer = host.UI().FindTimerByName(a[0]);
        if (!timer) throw ScriptError("no timer \"" + a[0] + "\"");
        Check(FireTimer(host, *timer), "timer \"" + a[0] + "\"");
    });
    c.Add("picker", "picker R G B | picker cancel   (the colour picker's next answer, 0-65535)", 1, 3,
          [](Host& host, const Args& a) {
              // A default answer cancels; it is queued for the next time the plug-in shows the
              // picker.
              PickerAnswer answer;
              if (a.size() == 1 && a[0] == "cancel") {
                  answer.confirm = false;
              } else if (a.size() == 3) {
                  uint16_t parts[3];
                  for (int i = 0; i < 3; ++i) {
                      const double v = Number(a[static_cast<size_t>(i)], "a colour component");
                      // Accepts only whole numbers from 0 to 65535, so the cast to uint16_t cannot
                      // truncate or wrap.
                      if (v < 0 || v > 65535 || v != std::floor(v)) throw ScriptError("components are 0 to 65535");
                      parts[i] = static_cast<uint16_t>(v);
                  }
                  answer.confirm = true;
                  answer.color = {parts[0], parts[1], parts[2]};
              } else {
                  throw ScriptError("usage: picker R G B | picker cancel");
              }
              host.PickerAnswers().push_back(answer);
          });
    c.Add("color-dialog", "color-dialog COLOR | color-dialog cancel   (none, rgb:RRGGBB, spot:NAME)", 1, 1,
          [](Host& host, const Args& a) {
              ColorDialogAnswer answer;
              // "cancel" queues an unconfirmed answer. Any other text must be a colour ParseColor
              // accepts, and the paint flag it sets is not used.
              if (a[0] != "cancel") {
                  bool paint = false;
                  answer.color = ParseColor(host, a[0], paint);
                  answer.confirm = true;
              }
              host.ColorDialogAnswers().push_back(answer);
          });
    c.Add("pref", "pref boolean|integer|real|string \"PREFIX\" \"NAME\" VALUE", 4, 4, [](Host& host, const Args& a) {
        Preferences::Value v;
        if (a[0] == "boolean") {
            v.type = Preferences::Type::Boolean;
            if (a[3] != "true" && a[3] != "false") throw ScriptError("a boolean is true or false");
            v.b = a[3] == "true";
        } else if (a[0] == "integer") {
            v.type = Preferences::Type::Integer;
            const double n = Number(a[3], "VALUE");
            // The whole-number and 32-bit signed range checks come before the cast, e.g. 3.5 or
            // 2147483648 is refused.
            if (n != std::floor(n) || n < -2147483648.0 || n > 2147483647.0) throw ScriptError("not an integer");
            v.i = static_cast<long long>(n);
        } else if (a[0] == "real") {
            v.type = Preferences::Type::Real;
            v.r = Number(a[3], "VALUE");
        } else if (a[0] == "string") {
            v.type = Preferences::Type::String;
            v.s = a[3];
        } else {
            throw ScriptError("unknown preference type " + a[0]);
        }
        // Put reports failure instead of throwing, and the error text comes from the preferences'
        // save error.
        if (!host.Prefs().Put(a[1], a[2], v)) throw ScriptError("the preference was not written: " + host.Prefs().SaveError());
    });
    c.Add("artboard", "artboard LEFT TOP RIGHT BOTTOM   (added and made active)", 4, 4, [](Host& host, const Args& a) {
        Document& d = ScriptDocument(host);
        const AIRealRect r{Number(a[0], "LEFT"), Number(a[1], "TOP"), Number(a[2], "RIGHT"), Number(a[3], "BOTTOM")};
        if (!(r.right > r.left) || !(r.top > r.bottom)) throw ScriptError("an artboard needs RIGHT > LEFT and TOP > BOTTOM");
        // The name counts the artboards including the new one, e.g. with one artboard present the
        // new one is "Artboard 2" at index 1.
        d.Artboards().push_back(Artboard{"Artboard " + std::to_string(d.Artboards().size() + 1), r});
        d.SetActiveArtboard(static_cast<int>(d.Artboards().size()) - 1);
    });
    c.Add("scale", "scale FACTOR", 1, 1, [](Host& host, const Args& a) {
        const double s = Number(a[0], "FACTOR");
        if (!(s > 0)) throw ScriptError("the scale must be positive");
        ScriptDocument(host).SetScale(s);
    });
    c.Add("zoom", "zoom FACTOR", 1, 1, [](Host& host, const Args& a) {
        const double z = Number(a[0], "FACTOR");
        if (!(z > 0)) throw ScriptError("the zoom must be positive");
        ScriptDocument(host).GetView().zoom = z;
    });
}

}  // namespace dh
