// The simulated document: its model, JSON save and load, SVG export.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "host/document/Document.h"
#include "host/document/DocumentJson.h"
#include "host/document/DocumentSvg.h"

#include <nlohmann/json.hpp>

namespace {

using namespace dh;

AIPathSegment Corner(double x, double y) { return AIPathSegment{{x, y}, {x, y}, {x, y}, true}; }

// A print shop's document: two layers, a spot colour, a swatch group, a group, a compound path, a
// selection, a second artboard and an odd stroke width.
std::unique_ptr<Document> Fixture() {
    auto d = std::make_unique<Document>(612, 792);
    AICustomColor red{};
    red.kind = kCustomThreeColor;
    red.c.rgb = {1, 0, 0};
    red.flag = kCustomSpotColor;
    CustomColor* cut = d->NewCustomColor(red, "Thru-cut");
    AICustomColor blue{};
    blue.kind = kCustomFourColor;
    blue.c.f = {1, 0.5, 0, 0};
    d->NewCustomColor(blue, "Process Blue \xC3\xA9");
    SwatchGroup* group = d->NewSwatchGroup(-1);
    group->name = "Cut Line Types";
    AIColor spot{};
    spot.kind = kCustomColor;
    spot.c.color = ToHandle<AICustomColorHandle>(cut);
    spot.c.tint = 0;
    d->NewSwatch(group, spot, 0)->name = "Thru-cut";

    Layer* cutLayer = d->AppendLayer("Thru-cut");
    cutLayer->editable = false;
    Layer* art = d->AppendLayer("Artwork");
    Art* outline = d->AppendArt(cutLayer->group.get(), kPathArt);
    outline->name = "outline";
    outline->segments = {Corner(90, 710), Corner(310, 710), Corner(310, 490), Corner(90, 490)};
    outline->closed = true;
    outline->style.strokePaint = true;
    outline->style.stroke.color = spot;
    outline->style.stroke.overprint = true;
    outline->style.stroke.width = 1.0 / 3.0;
    outline->style.stroke.dash.length = 2;
    outline->style.stroke.dash.array[0] = 4;
    outline->style.stroke.dash.array[1] = 2.5;
    outline->style.stroke.join = 1;
    outline->style.fill.color.kind = kNoneColor;
    outline->attributes = kArtSelected;

    Art* logo = d->AppendArt(art->group.get(), kGroupArt);
    logo->name = "logo";
    Art* square = d->AppendArt(logo, kPathArt);
    square->segments = {Corner(100, 700), Corner(300, 700), Corner(300, 500), Corner(100, 500)};
    square->closed = true;
    square->style.fillPaint = true;
    square->style.fill.color.kind = kFourColor;
    square->style.fill.color.f = {0, 1, 1, 0};
    square->style.stroke.color.kind = kNoneColor;
    Art* ring = d->AppendArt(art->group.get(), kCompoundPathArt);
    ring->style.fillPaint = true;
    ring->style.evenodd = true;
    ring->style.fill.color.kind = kGrayColor;
    ring->style.fill.color.g.gray = 0.25;
    ring->style.stroke.color.kind = kNoneColor;
    Art* inner = d->AppendArt(ring, kPathArt);
    inner->segments = {{{400, 400}, {380, 420}, {420, 380}, false}, Corner(450, 350)};
    d->AppendArt(art->group.get(), kGroupArt);  // empty
    d->Artboards().push_back(Artboard{"Second", {700, 792, 1312, 0}});
    d->SetActiveArtboard(0);
    d->SetPageOrigin({10, 20});
    d->GetView().zoom = 2;
    d->SetScale(4);
    d->SetCurrentLayer(art);
    return d;
}

TEST(DocumentJson, SaveLoadSaveGivesTheSameText) {
    auto fixture = Fixture();
    // Groups nested as deep as a document may go.
    Art* parent = fixture->FindLayer("Artwork")->group.get();
    for (int i = 0; i < 62; ++i) parent = fixture->AppendArt(parent, kGroupArt);
    const std::string first = DocumentToJson(*fixture);
    const auto loaded = DocumentFromJson(first);
    EXPECT_EQ(DocumentToJson(*loaded), first);

    // Values the line types depend on come back exactly.
    const Art* outline = loaded->FindArtByName("outline");
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->style.stroke.width, 1.0 / 3.0);
    EXPECT_TRUE(outline->style.stroke.overprint);
    EXPECT_TRUE(outline->IsSelected());
    ASSERT_EQ(outline->style.stroke.color.kind, kCustomColor);
    const CustomColor* custom = loaded->Live<CustomColor>(outline->style.stroke.color.c.color);
    EXPECT_EQ(custom, loaded->FindCustomColor("Thru-cut"));
    EXPECT_EQ(custom->definition.flag & kCustomSpotColor, kCustomSpotColor);
    EXPECT_FALSE(loaded->FindLayer("Thru-cut")->editable);
    EXPECT_EQ(loaded->CurrentLayer(), loaded->FindLayer("Artwork"));
    EXPECT_EQ(loaded->SwatchGroups()[1]->name, "Cut Line Types");
}

TEST(DocumentJson, BrokenDocumentsAreRefusedClearly) {
    const std::string good = DocumentToJson(*Fixture());
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        std::string message;
    };
    std::string deep = R"({"format": "dirohost-document", "version": 1, "page": {"width": 10, "height": 10,
        "origin": [0, 0]}, "scale": 1, "rulerUnits": 0, "view": {"centre": [0, 0], "zoom": 1},
        "artboards": [], "activeArtboard": 0, "customColors": [], "swatchGroups": [], "currentLayer": 0,
        "layers": [{"title": "L", "art": [)";
    for (int i = 0; i < 300; ++i) deep += R"({"kind": "group", "name": "", "children": [)";
    for (int i = 0; i < 300; ++i) deep += "]}";
    deep += "]}]}";
    const Case cases[] = {
        {"{", "not JSON"},
        {replaced("dirohost-document", "other"), "not a dirohost document"},
        {replaced("\"scale\": 4.0,", ""), "missing member \"scale\""},
        {replaced("\"width\": 612.0", "\"width\": \"wide\""), "\"width\" is not a number"},
        {replaced("\"width\": 612.0", "\"width\": -1"), "page size"},
        {[&] {
             // A colour naming a custom colour the document does not have.
             std::string text = good;
             const size_t at = text.find("\"Thru-cut\"", text.find("\"kind\": \"custom\""));
             return text.replace(at, 10, "\"Nope\"");
         }(),
         "unknown custom colour \"Nope\""},
        {replaced("\"Process Blue \xC3\xA9\"", "\"Thru-cut\""), "listed twice"},
        {replaced("\"activeArtboard\": 0", "\"activeArtboard\": 5"), "active artboard"},
        {[&] {
             // The first segment of the first path with three values.
             std::string text = good;
             const size_t at = text.find('[', text.find("\"segments\": [") + 14);
             return text.replace(at, text.find(']', at) + 1 - at, "[90, 710, true]");
         }(),
         "a segment needs"},
        {replaced("\"kind\": \"group\"", "\"kind\": \"blob\""), "unknown art kind"},
        {replaced("\"currentLayer\": 1", "\"currentLayer\": 9"), "current layer"},
        {deep, "nested too deeply"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const Case& c : cases) {
        try {
            DocumentFromJson(c.text);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const DocumentFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// The members of every object in the opposite order: the layers before the colours they use, art
// before its kind, a layer's art before its title.
nlohmann::ordered_json Reversed(const nlohmann::ordered_json& j) {
    if (j.is_array()) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& item : j) list.push_back(Reversed(item));
        return list;
    }
    if (!j.is_object()) return j;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) object[*k] = Reversed(j.at(*k));
    return object;
}

// The reader takes the members of an object in any order, and of a member given twice the first.
TEST(DocumentJson, MembersLoadInAnyOrder) {
    auto fixture = Fixture();
    const std::string first = DocumentToJson(*fixture);
    const std::string reversed = Reversed(nlohmann::ordered_json::parse(first)).dump(1);
    ASSERT_LT(reversed.find("\"layers\""), reversed.find("\"customColors\""));
    EXPECT_EQ(DocumentToJson(*DocumentFromJson(reversed)), first);

    // Given twice: the first counts, the later one is never read (not even checked).
    std::string twice = first;
    twice.replace(twice.find("\"title\": \"Thru-cut\""), 19, "\"title\": \"Thru-cut\", \"title\": [1]");
    twice.replace(twice.find("\"art\": ["), 8, "\"art\": [], \"art\": [");
    const auto loaded = DocumentFromJson(twice);
    ASSERT_NE(loaded->FindLayer("Thru-cut"), nullptr);
    EXPECT_TRUE(loaded->FindLayer("Thru-cut")->group->children.empty());
    EXPECT_EQ(loaded->FindArtByName("outline"), nullptr);
    twice.replace(twice.find("\"layers\": ["), 11, "\"layers\": [], \"layers\": [");
    try {
        DocumentFromJson(twice);
        ADD_FAILURE() << "the layers given second were read";
    } catch (const DocumentFormatError& e) {
        EXPECT_STREQ(e.what(), "the current layer does not exist");
    }
}

// Art is read while the text is parsed, but a text that is not JSON is refused as such, and what is
// wrong with the art is said after what is wrong before the layers, as the members are read.
TEST(DocumentJson, RefusalsComeInTheOrderTheMembersAreRead) {
    const std::string good = DocumentToJson(*Fixture());
    std::string badArt = good;
    badArt.replace(badArt.find("\"kind\": \"path\""), 14, "\"kind\": \"blob\"");
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {badArt, "unknown art kind \"blob\""},
        {badArt.substr(0, badArt.size() - 5), "not JSON"},
        {[&] {
             std::string text = badArt;
             return text.replace(text.find("\"scale\": 4.0"), 12, "\"scale\": \"x\"");
         }(),
         "\"scale\" is not a number: x"},
        {[&] {
             std::string text = Reversed(nlohmann::ordered_json::parse(badArt)).dump();
             const std::string blue = "\"Process Blue \xC3\xA9\"";
             return text.replace(text.find(blue), blue.size(), "\"Thru-cut\"");
         }(),
         "listed twice"},
        {[&] {
             std::string text = Reversed(nlohmann::ordered_json::parse(good)).dump();
             const size_t at = text.find("\"Thru-cut\"", text.find("\"kind\":\"custom\"") - 40);
             return text.replace(at, 10, "\"Nope\"");
         }(),
         "unknown custom colour \"Nope\""},
    };
    for (const auto& c : cases) {
        try {
            DocumentFromJson(c.text);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const DocumentFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A file is refused with its name and why; what could be read of it is never half taken.
TEST(DocumentJson, FilesAreLoadedWhole) {
    const std::string folder = testing::TempDir() + "fyrnel-document-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    const std::string good = folder + "/good.json", empty = folder + "/empty.json", cut = folder + "/cut.json";
    SaveDocument(*Fixture(), good);
    const std::string text = DocumentToJson(*Fixture());
    { std::ofstream(empty, std::ios::binary); }
    { std::ofstream(cut, std::ios::binary) << text.substr(0, text.size() / 2); }
    EXPECT_EQ(DocumentToJson(*LoadDocument(good)), text);
    for (const std::string& path : {empty, cut}) {
        try {
            LoadDocument(path);
            ADD_FAILURE() << "accepted " << path;
        } catch (const DocumentFormatError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(path + ": not JSON", 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(LoadDocument(folder + "/missing.json"), std::runtime_error);
    EXPECT_THROW(LoadDocument(folder), std::runtime_error);
    std::filesystem::remove_all(folder);
}

TEST(DocumentSvg, ShowsLayersAndPathsInTheirColours) {
    auto d = Fixture();
    d->FindLayer("Artwork")->visible = false;
    const std::string svg = DocumentToSvg(*d);
    // The spot colour's definition, red, strokes the outline; the CMYK fill is red too; gray 0.25.
    EXPECT_NE(svg.find("<path id=\"outline\" d=\"M90,82 C90,82 310,82 310,82"), std::string::npos) << svg;
    EXPECT_NE(svg.find("fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.3333333333333333\""), std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray=\"4,2.5\""), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#ff0000\" stroke=\"none\""), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#bfbfbf\" fill-rule=\"evenodd\""), std::string::npos);
    // Bottom layer first; a hidden layer is not displayed.
    EXPECT_LT(svg.find("id=\"Artwork\" class=\"layer\" display=\"none\""), svg.find("id=\"Thru-cut\" class=\"layer\""));
    EXPECT_NE(svg.find("viewBox=\"0 0 612 792\""), std::string::npos);
}

TEST(DocumentModel, LayersInsertDuplicateAndDelete) {
    Document d(100, 100);
    Layer* a = d.AppendLayer("A");
    Layer* b = d.AppendLayer("B");
    Layer* top = d.InsertLayer(nullptr, kPlaceAboveAll);
    Layer* below = d.InsertLayer(a, kPlaceBelow);
    EXPECT_EQ(d.LayerIndex(top), 0);
    EXPECT_EQ(d.LayerIndex(below), 2);
    EXPECT_EQ(d.LayerIndex(b), 3);
    EXPECT_NE(top->title, below->title);
    EXPECT_EQ(d.FindLayer("a"), nullptr);  // titles are exact

    Art* path = d.AppendArt(b->group.get(), kPathArt);
    path->segments = {Corner(1, 2)};
    Art* copy = d.DuplicateArt(b->group.get(), kPlaceAbove, a->group.get());
    ASSERT_NE(copy, nullptr);
    Layer* made = copy->layer;
    EXPECT_EQ(d.LayerIndex(made), d.LayerIndex(a) - 1);
    ASSERT_EQ(made->group->children.size(), 1u);
    EXPECT_NE(made->group->children[0].get(), path);  // a copy with its own handle
    EXPECT_EQ(d.Live<Art>(ToHandle<AIArtHandle>(made->group->children[0].get())), made->group->children[0].get());

    EXPECT_FALSE(d.ReorderArt(b->group.get(), kPlaceInsideOnTop, path));  // not into itself
    EXPECT_TRUE(d.ReorderArt(path, kPlaceInsideOnBottom, a->group.get()));
    EXPECT_EQ(path->layer, a);
    const AIArtHandle handle = ToHandle<AIArtHandle>(path);
    d.DeleteLayer(a);
    EXPECT_EQ(d.Live<Art>(handle), nullptr);
}

TEST(DocumentModel, BoundsHitTestAndColours) {
    Document d(100, 100);
    Layer* layer = d.AppendLayer("L");
    Art* curve = d.AppendArt(layer->group.get(), kPathArt);
    // A curve from (0,0) to (10,0) whose handles pull it up to y = 7.5 at its middle.
    curve->segments = {{{0, 0}, {0, 0}, {0, 10}, true}, {{10, 0}, {10, 10}, {10, 0}, true}};
    const AIRealRect r = Document::Bounds(*curve, nullptr, 0);
    EXPECT_DOUBLE_EQ(r.top, 7.5);
    EXPECT_DOUBLE_EQ(r.bottom, 0);
    EXPECT_EQ(d.HitTest({10, 7.5}), curve);  // edges count
    EXPECT_EQ(d.HitTest({10.01, 1}), nullptr);
    layer->visible = false;
    EXPECT_EQ(d.HitTest({5, 5}), nullptr);

    AICustomColor def{};
    CustomColor* c = d.NewCustomColor(def, "Spot");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(d.NewCustomColor(def, "Spot"), nullptr);  // names are unique
    curve->style.stroke.color.kind = kCustomColor;
    curve->style.stroke.color.c.color = ToHandle<AICustomColorHandle>(c);
    EXPECT_FALSE(d.DeleteCustomColor(c));  // still painted with
    curve->style.stroke.color.kind = kNoneColor;
    const AICustomColorHandle handle = ToHandle<AICustomColorHandle>(c);
    EXPECT_TRUE(d.DeleteCustomColor(c));
    EXPECT_EQ(d.Live<CustomColor>(handle), nullptr);
}

}  // namespace

namespace {

std::vector<std::string> ChildNames(const dh::Art& group) {
    std::vector<std::string> names;
    for (const auto& child : group.children) names.push_back(child->name);
    return names;
}

}  // namespace

// Moving the topmost art to the bottom, one after another, keeps the order, the positions the art
// reports and the art at the top of the list reachable by index, also across the compaction of
// the emptied front.
TEST(DocumentModel, ArtMovedFromTheTopOneAfterAnother) {
    dh::Document d(612, 792);
    dh::Layer* layer = d.AppendLayer("L");
    dh::Art* group = layer->group.get();
    std::vector<std::string> names;
    for (int i = 0; i < 50; ++i) {
        dh::Art* art = d.AppendArt(group, kPathArt);
        art->name = "p" + std::to_string(i);
        names.push_back(art->name);
    }
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 50; ++i) ASSERT_TRUE(d.ReorderArt(group->children.front().get(), kPlaceInsideOnBottom, group));
        EXPECT_EQ(ChildNames(*group), names);
        for (size_t i = 0; i < group->children.size(); ++i) EXPECT_EQ(group->children[i]->IndexInParent(), i);
    }
    // Half moved: the emptied front takes art placed on top again.
    for (int i = 0; i < 20; ++i) d.ReorderArt(group->children.front().get(), kPlaceInsideOnBottom, group);
    dh::Art* last = group->children.back().get();
    ASSERT_TRUE(d.ReorderArt(last, kPlaceInsideOnTop, group));
    EXPECT_EQ(group->children.front().get(), last);
    EXPECT_EQ(group->children.size(), 50u);
    EXPECT_EQ(last->IndexInParent(), 0u);
    EXPECT_EQ(group->children[1]->name, "p20");
    std::vector<std::string> reversed;
    for (auto it = group->children.rbegin(); it != group->children.rend(); ++it) reversed.push_back((*it)->name);
    EXPECT_EQ(reversed.size(), 50u);
    EXPECT_EQ(reversed.back(), last->name);
}

namespace {

// A handle names one object for as long as it lives: once the object is gone its handle is refused,
// also after its slot was given to a new object, and a handle of one kind is not taken for another.
TEST(DocumentHandles, DeadAndForeignHandlesAreRefused) {
    dh::Document d(100, 100);
    dh::Layer* layer = d.AppendLayer("L");
    dh::Art* first = d.AppendArt(layer->group.get(), kPathArt);
    const AIArtHandle dead = dh::ToHandle<AIArtHandle>(first);
    EXPECT_EQ(d.Live<dh::Art>(dead), first);
    d.DisposeArt(first);
    EXPECT_EQ(d.Live<dh::Art>(dead), nullptr);
    dh::Art* second = d.AppendArt(layer->group.get(), kPathArt);  // takes the freed slot
    EXPECT_EQ(d.Live<dh::Art>(dead), nullptr);
    EXPECT_EQ(d.Live<dh::Art>(dh::ToHandle<AIArtHandle>(second)), second);

    EXPECT_EQ(d.Live<dh::Art>(dh::ToHandle<AILayerHandle>(layer)), nullptr);
    EXPECT_EQ(d.Live<dh::Layer>(dh::ToHandle<AIArtHandle>(second)), nullptr);
    EXPECT_EQ(d.Live<dh::Layer>(dh::ToHandle<AILayerHandle>(layer)), layer);
    for (uintptr_t bogus : {uintptr_t{1}, uintptr_t{0xffffffff}, ~uintptr_t{0}, uintptr_t{0x100000000}}) {
        EXPECT_EQ(d.Live<dh::Art>(reinterpret_cast<const void*>(bogus)), nullptr) << bogus;
    }
}

// The hit-test index answers as a walk over every top-level art would: the topmost art of the
// topmost visible layer whose bounds hold the point, edges included, after art moved, changed shape
// or was deleted and after layers were hidden.
TEST(DocumentHitTest, AnswersAsTheWalkOverAllArtDoes) {
    dh::Document d(1000, 1000);
    std::vector<dh::Layer*> layers = {d.AppendLayer("A"), d.AppendLayer("B")};
    unsigned seed = 7;
    auto next = [&seed](double range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) % 100000) / 100000.0 * range;
    };
    for (int i = 0; i < 600; ++i) {
        const double l = next(1000), b = next(1000);
        const double w = i % 50 == 0 ? 900 : next(40), h = i % 50 == 0 ? 700 : next(40);  // a few wide ones
        dh::Art* art = d.AppendArt(layers[static_cast<size_t>(i % 2)]->group.get(), kPathArt);
        art->segments = {Corner(l, b), Corner(l + w, b + h)};
        art->name = std::to_string(i);
    }
    auto walk = [&](const AIRealPoint& p) -> dh::Art* {
        for (const auto& layer : d.Layers()) {
            if (!layer->visible) continue;
            for (const auto& child : layer->group->children) {
                const AIRealRect r = Document::Bounds(*child, nullptr, 0);
                if (p.h >= r.left && p.h <= r.right && p.v >= r.bottom && p.v <= r.top) return child.get();
            }
        }
        return nullptr;
    };
    auto compare = [&](const char* when) {
        for (int i = 0; i < 3000; ++i) {
            const AIRealPoint p{next(1100) - 50, next(1100) - 50};
            ASSERT_EQ(d.HitTest(p), walk(p)) << when << " at " << p.h << "," << p.v;
        }
        // Corners of art hit, edges included.
        for (const auto& child : layers[1]->group->children) {
            const AIRealRect r = Document::Bounds(*child, nullptr, 0);
            ASSERT_EQ(d.HitTest({r.right, r.top}), walk({r.right, r.top})) << when;
        }
    };
    compare("at first");
    dh::Art* moved = layers[1]->group->children.back().get();
    ASSERT_TRUE(d.ReorderArt(moved, kPlaceInsideOnTop, layers[0]->group.get()));
    compare("after a move");
    dh::Art* reshaped = layers[0]->group->children[5].get();
    reshaped->segments = {Corner(0, 0), Corner(1000, 1000)};
    d.Changed(reshaped);
    compare("after a change of shape");
    d.DisposeArt(reshaped);
    compare("after a deletion");
    layers[0]->visible = false;
    compare("with a layer hidden");
}

// Art put on top of a long group one after another keeps its order and knows its position.
TEST(DocumentModel, ArtPlacedOnTopOneAfterAnother) {
    dh::Document d(612, 792);
    dh::Layer* layer = d.AppendLayer("L");
    dh::Art* group = layer->group.get();
    for (int i = 0; i < 300; ++i) {
        dh::Art* art = d.NewArt(kPathArt, kPlaceInsideOnTop, group);
        art->name = std::to_string(i);
    }
    ASSERT_EQ(group->children.size(), 300u);
    for (size_t i = 0; i < group->children.size(); ++i) {
        EXPECT_EQ(group->children[i]->name, std::to_string(299 - i));
        EXPECT_EQ(group->children[i]->IndexInParent(), i);
    }
    // One in the middle, then taken out again.
    dh::Art* middle = group->children[150].get();
    dh::Art* extra = d.NewArt(kPathArt, kPlaceAbove, middle);
    EXPECT_EQ(extra->IndexInParent(), 150u);
    EXPECT_EQ(middle->IndexInParent(), 151u);
    EXPECT_EQ(group->children.back()->IndexInParent(), 300u);
    d.DisposeArt(extra);
    EXPECT_EQ(middle->IndexInParent(), 150u);
    EXPECT_EQ(group->children.back()->IndexInParent(), 299u);
}

}  // namespace
