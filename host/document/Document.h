// The simulated host's in-memory document: layers from the top down, each with one art group; the
// art tree of groups, paths and compound paths with their names, selection and path styles;
// custom colours with unique names; swatch groups; artboards with an active one; the page; the
// view. Coordinates grow upward; rectangles are (left, top, right, bottom) with top > bottom.
//
// Objects are handed to the plug-in as handles of the document's handle table (a slot and a
// generation), so that the suites refuse a handle whose object is gone in constant time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AIArt.h"
#include "AIDocument.h"
#include "AIColor.h"
#include "AIPath.h"
#include "AIPathStyle.h"
#include "AITypes.h"
#include "host/document/HandleTable.h"
#include "host/document/HitIndex.h"

namespace dh {

struct Layer;
struct Art;

// The children of a group: a vector with free slots before its first element, so that art is taken
// from or put at either end in constant time (amortised), and each child knows its position.
class ArtChildren {
public:
    using value_type = std::unique_ptr<Art>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;
    using reverse_iterator = std::vector<value_type>::reverse_iterator;
    using const_reverse_iterator = std::vector<value_type>::const_reverse_iterator;

    iterator begin() { return fItems.begin() + Offset(); }
    iterator end() { return fItems.end(); }
    const_iterator begin() const { return fItems.begin() + Offset(); }
    const_iterator end() const { return fItems.end(); }
    reverse_iterator rbegin() { return fItems.rbegin(); }
    reverse_iterator rend() { return fItems.rend() - Offset(); }
    const_reverse_iterator rbegin() const { return fItems.rbegin(); }
    const_reverse_iterator rend() const { return fItems.rend() - Offset(); }
    size_t size() const { return fItems.size() - fFirst; }
    bool empty() const { return size() == 0; }
    const value_type& operator[](size_t i) const { return fItems[fFirst + i]; }
    const value_type& front() const { return fItems[fFirst]; }
    const value_type& back() const { return fItems.back(); }
    void push_back(value_type art);
    // Inserts before position i (0: on top); returns the art.
    Art* Insert(size_t i, value_type art);
    // Takes the art at position i out.
    value_type Take(size_t i);
    // The position of a child, from what it remembers.
    size_t PositionOf(const Art& art) const;

private:
    std::ptrdiff_t Offset() const { return static_cast<std::ptrdiff_t>(fFirst); }
    void Number(size_t from);
    // Moves the children so that as many free slots as children stand before them.
    void Recentre();

    std::vector<value_type> fItems;
    size_t fFirst = 0;    // the slots before it are empty
    int64_t fOrigin = 0;  // a child's slot less the origin is its index in fItems
};

struct Art {
    // What walks over long sibling chains read comes first, the shape and paint after it.
    uintptr_t handle = 0;  // what the plug-in holds
    int16_t type = kGroupArt;
    bool closed = false;
    mutable uint8_t boundsKnown = 0;  // one bit per kept variant of cachedBounds
    int32_t attributes = 0;  // kArtSelected, kArtLocked, kArtHidden, kArtIsClipMask
    Art* parent = nullptr;  // null for a layer's group
    Layer* layer = nullptr;
    int64_t slot = 0;      // kept by the parent's children: where it stands among them
    ArtChildren children;  // the first is the topmost
    // Bounds without a matrix, one for each set of the flags that change them (kBoundsVariants),
    // kept until the art or what it holds changes.
    mutable AIRealRect cachedBounds[4]{};
    std::string name;
    std::vector<AIPathSegment> segments;
    AIPathStyle style{};

    bool IsSelected() const { return (attributes & kArtSelected) != 0; }
    // Its position among its parent's children (0 without a parent).
    size_t IndexInParent() const { return parent ? parent->children.PositionOf(*this) : 0; }
};

struct Layer {
    uintptr_t handle = 0;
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
    uintptr_t handle = 0;
    std::string name;
    AICustomColor definition{};
};

struct Swatch {
    uintptr_t handle = 0;
    std::string name;
    AIColor color{};
};

struct SwatchGroup {
    uintptr_t handle = 0;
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

template <class T> struct HandleKindOf;
template <> struct HandleKindOf<Layer> { static constexpr HandleKind value = HandleKind::kLayer; };
template <> struct HandleKindOf<Art> { static constexpr HandleKind value = HandleKind::kArt; };
template <> struct HandleKindOf<CustomColor> { static constexpr HandleKind value = HandleKind::kCustomColor; };
template <> struct HandleKindOf<Swatch> { static constexpr HandleKind value = HandleKind::kSwatch; };
template <> struct HandleKindOf<SwatchGroup> { static constexpr HandleKind value = HandleKind::kSwatchGroup; };

// The handle of an object as the plug-in's handle type (null for null).
template <class Handle, class T>
Handle ToHandle(const T* object) {
    return reinterpret_cast<Handle>(object ? object->handle : 0);
}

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

    // The object of that type that the handle names, else null (a handle of an object that is gone
    // included).
    template <class T>
    T* Live(const void* handle) const {
        return static_cast<T*>(fHandles.Find(handle, HandleKindOf<T>::value));
    }

    // Art.
    // Makes art of the type placed relative to prep (null: the current layer's group, on top).
    // Null when the placement is impossible.
    Art* NewArt(int16_t type, int16_t paintOrder, Art* prep);
    void DisposeArt(Art* art);
    // Moves art relative to prep; false when that would put it inside itself or nowhere.
    bool ReorderArt(Art* art, int16_t paintOrder, Art* prep);
    Art* DuplicateArt(const Art* art, int16_t paintOrder, Art* prep);
    // Bounds without a matrix are kept per art for every set of flags, until a change.
    static AIRealRect Bounds(const Art& art, const AIRealMatrix* matrix, int32_t flags);
    // The art's shape, paint or attributes changed: its kept bounds (for every set of flags), and
    // those of the groups that hold it, are computed again when next asked for.
    void Changed(Art* art);
    // Layer visibility or order changed.
    void LayersChanged() { ++fRevision; }
    // Every art object below the layer groups, depth first, top layer and topmost art first.
    std::vector<Art*> AllArt() const;
    std::vector<Art*> SelectedArt() const;
    Art* FindArtByName(const std::string& name) const;
    void SelectAll(bool selected);
    // The topmost art on a visible layer whose bounds hold the point, edges included.
    // Answered from an index of the top-level art that is made again after any change.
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
    // False for the general group and for a group of another document.
    bool RemoveSwatchGroup(SwatchGroup* group);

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
    static AIRealRect ComputeBounds(const Art& art, const AIRealMatrix* matrix, int32_t flags);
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
    HandleTable fHandles;
    uint64_t fRevision = 1;
    mutable uint64_t fIndexRevision = 0;
    mutable HitIndex fHitIndex;
};

}  // namespace dh
