// The simulated host's in-memory document: layers from the top down, each with one art group; the
// art tree of groups, paths and compound paths with their names, selection and path styles;
// custom colours with unique names; swatch groups; artboards with an active one; the page; the
// view. Coordinates grow upward; rectangles are (left, top, right, bottom) with top > bottom.
//
// Objects are handed to the plug-in as raw pointers; the document keeps the set of live objects so
// that the suites can refuse a handle whose object is gone.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AIArt.h"
#include "AIDocument.h"
#include "AIColor.h"
#include "AIPath.h"
#include "AIPathStyle.h"
#include "AITypes.h"

namespace dh {

struct Layer;

struct Art {
    int16_t type = kGroupArt;
    std::string name;
    int32_t attributes = 0;  // kArtSelected, kArtLocked, kArtHidden, kArtIsClipMask
    std::vector<AIPathSegment> segments;
    bool closed = false;
    AIPathStyle style{};
    Art* parent = nullptr;  // null for a layer's group
    Layer* layer = nullptr;
    std::vector<std::unique_ptr<Art>> children;  // the first is the topmost

    bool IsSelected() const { return (attributes & kArtSelected) != 0; }
};

struct Layer {
    std::string title;
    bool visible = true;
    bool editable = true;  // not locked
    bool printed = true;
    bool preview = true;
    bool isTemplate = false;
    bool selected = false;
    bool dimPlacedImages = false;
    std::unique_ptr<Art> group;
};

struct CustomColor {
    std::string name;
    AICustomColor definition{};
};

struct Swatch {
    std::string name;
    AIColor color{};
};

struct SwatchGroup {
    std::string name;  // the document's general group has no name
    std::vector<std::unique_ptr<Swatch>> swatches;
};

struct Artboard {
    std::string name;
    AIRealRect bounds{};
};

struct View {
    AIRealPoint centre{};
    AIReal zoom = 1.0;
    AIReal widthPixels = 1000;  // the window the view shows, in pixels
    AIReal heightPixels = 800;
};

// The bounds of nothing: inverted, so that it widens no union.
constexpr AIRealRect kEmptyBounds = {1e30, -1e30, -1e30, 1e30};
bool IsEmptyBounds(const AIRealRect& r);
AIRealRect UnionBounds(const AIRealRect& a, const AIRealRect& b);

class Document {
public:
    // A document with one artboard and a page of that size, the origin at the page's bottom left.
    Document(AIReal width, AIReal height);
    ~Document();

    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Layers, top first.
    const std::vector<std::unique_ptr<Layer>>& Layers() const { return fLayers; }
    int LayerIndex(const Layer* layer) const;  // -1 when not in the document
    Layer* FindLayer(const std::string& title) const;
    // Inserts a layer with a default title above or below the anchor, or above or below all.
    Layer* InsertLayer(Layer* anchor, int16_t paintOrder);
    void DeleteLayer(Layer* layer);
    Layer* CurrentLayer() const { return fCurrentLayer; }
    void SetCurrentLayer(Layer* layer) { fCurrentLayer = layer; }
    // Moves the layer to the index (0: top).
    void MoveLayer(Layer* layer, int index);

    // Art.
    bool IsLive(const void* object) const { return fLive.count(object) != 0; }
    // Makes art of the type placed relative to prep (null: the current layer's group, on top).
    // Null when the placement is impossible.
    Art* NewArt(int16_t type, int16_t paintOrder, Art* prep);
    void DisposeArt(Art* art);
    // Moves art relative to prep; false when that would put it inside itself or nowhere.
    bool ReorderArt(Art* art, int16_t paintOrder, Art* prep);
    Art* DuplicateArt(const Art* art, int16_t paintOrder, Art* prep);
    static AIRealRect Bounds(const Art& art, const AIRealMatrix* matrix, int32_t flags);
    // Every art object below the layer groups, depth first, top layer and topmost art first.
    std::vector<Art*> AllArt() const;
    std::vector<Art*> SelectedArt() const;
    Art* FindArtByName(const std::string& name) const;
    void SelectAll(bool selected);
    // The topmost art on a visible layer whose bounds hold the point, edges included.
    Art* HitTest(const AIRealPoint& point) const;

    // Custom colours.
    const std::vector<std::unique_ptr<CustomColor>>& CustomColors() const { return fCustomColors; }
    CustomColor* FindCustomColor(const std::string& name) const;
    // Null when the name is in use.
    CustomColor* NewCustomColor(const AICustomColor& definition, const std::string& name);
    // False when paint or a swatch still uses the colour.
    bool DeleteCustomColor(CustomColor* color);
    bool UsesCustomColor(const CustomColor* color) const;

    // Swatches: groups in order; the first is the document's general group.
    const std::vector<std::unique_ptr<SwatchGroup>>& SwatchGroups() const { return fSwatchGroups; }
    std::vector<Swatch*> AllSwatches() const;
    SwatchGroup* FindSwatchGroup(const std::string& name) const;
    SwatchGroup* NewSwatchGroup(int32_t position);
    Swatch* NewSwatch(SwatchGroup* group, const AIColor& color, int32_t position);
    void RemoveSwatch(Swatch* swatch);

    // Artboards, page and view.
    std::vector<Artboard>& Artboards() { return fArtboards; }
    const std::vector<Artboard>& Artboards() const { return fArtboards; }
    int ActiveArtboard() const { return fActiveArtboard; }
    void SetActiveArtboard(int index) { fActiveArtboard = index; }
    AIReal PageWidth() const { return fPageWidth; }
    AIReal PageHeight() const { return fPageHeight; }
    void SetPageSize(AIReal width, AIReal height) {
        fPageWidth = width;
        fPageHeight = height;
    }
    AIRealPoint PageOrigin() const { return fPageOrigin; }
    void SetPageOrigin(const AIRealPoint& origin) { fPageOrigin = origin; }
    View& GetView() { return fView; }
    const View& GetView() const { return fView; }
    AIRealRect ViewBounds() const;
    AIReal Scale() const { return fScale; }
    void SetScale(AIReal scale) { fScale = scale; }
    int16_t RulerUnits() const { return fRulerUnits; }
    void SetRulerUnits(int16_t units) { fRulerUnits = units; }

    // Builders for loading and scripts.
    Layer* AppendLayer(const std::string& title);  // at the bottom
    Art* AppendArt(Art* parent, int16_t type);     // at the bottom of the parent

private:
    std::unique_ptr<Layer> MakeLayer(const std::string& title);
    std::unique_ptr<Art> MakeArt(int16_t type, Art* parent, Layer* layer);
    std::unique_ptr<Art> CopyArt(const Art& art, Art* parent, Layer* layer);
    void Forget(Art* art);
    void Adopt(Art* art, Layer* layer);
    std::unique_ptr<Art> Detach(Art* art);
    void Place(std::unique_ptr<Art> art, int16_t paintOrder, Art* prep);
    std::string NextLayerTitle();

    std::vector<std::unique_ptr<Layer>> fLayers;
    Layer* fCurrentLayer = nullptr;
    std::vector<std::unique_ptr<CustomColor>> fCustomColors;
    std::vector<std::unique_ptr<SwatchGroup>> fSwatchGroups;
    std::vector<Artboard> fArtboards;
    int fActiveArtboard = 0;
    AIReal fPageWidth;
    AIReal fPageHeight;
    AIRealPoint fPageOrigin{0, 0};
    View fView;
    AIReal fScale = 1.0;
    int16_t fRulerUnits = kPointsUnits;
    int fLayerCounter = 0;
    std::set<const void*> fLive;
};

}  // namespace dh
