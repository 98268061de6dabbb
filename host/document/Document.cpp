/*
 * Holds a simulated vector document: layers, each owning a root group of art trees, plus custom
 * colours, swatch groups and a view. Every created object is registered in fHandles, and removal
 * paths unregister whole subtrees through Forget. Each art's children live in ArtChildren, a
 * vector with free slots at the front so that inserting on top is cheap; every child records its
 * slot so its position can be found without a scan. Structural edits go through Changed, which
 * clears cached bounds up the parent chain and bumps fRevision. Bounds are kept per flag variant,
 * and the hit-test index is rebuilt lazily when fRevision no longer matches.
 */
#include "host/document/Document.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace dh {

// Coordinates are y-up (top >= bottom), so a rect is empty when it is inverted on either axis;
// kEmptyBounds has to satisfy this test.
bool IsEmptyBounds(const AIRealRect& r) { return r.left > r.right || r.bottom > r.top; }

AIRealRect UnionBounds(const AIRealRect& a, const AIRealRect& b) {
    if (IsEmptyBounds(a)) return b;
    if (IsEmptyBounds(b)) return a;
    return {std::min(a.left, b.left), std::max(a.top, b.top), std::max(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// The single artboard spans the page with its origin at the bottom-left, and the view starts
// centred on the page. The first swatch group created here is the general group, which
// NewSwatchGroup and RemoveSwatchGroup keep at index 0.
Document::Document(AIReal width, AIReal height) : fPageWidth(width), fPageHeight(height) {
    fArtboards.push_back(Artboard{"Artboard 1", {0, height, width, 0}});
    fView.centre = {width / 2, height / 2};
    fSwatchGroups.push_back(std::make_unique<SwatchGroup>());
    fSwatchGroups.back()->handle = fHandles.Add(fSwatchGroups.back().get(), HandleKind::kSwatchGroup);
}

Document::~Document() = default;

// The counter only increases, and titles already in use are skipped. For example, with the counter
// at 1 and "Layer 2" taken, the result is "Layer 3".
std::string Document::NextLayerTitle() {
    std::string title;
    do {
        title = "Layer " + std::to_string(++fLayerCounter);
    } while (FindLayer(title));
    return title;
}

std::unique_ptr<Layer> Document::MakeLayer(const std::string& title) {
    auto layer = std::make_unique<Layer>();
    layer->title = title.empty() ? NextLayerTitle() : title;
    // The layer's root group has no parent; code elsewhere uses a null parent to recognise a
    // layer's group.
    layer->group = MakeArt(kGroupArt, nullptr, layer.get());
    layer->handle = fHandles.Add(layer.get(), HandleKind::kLayer);
    ++fRevision;
    return layer;
}

// New art starts unpainted, with no fill or stroke colour, a stroke width of 1 and a miter limit
// of 4. Its handle is registered before it is placed anywhere.
std::unique_ptr<Art> Document::MakeArt(int16_t type, Art* parent, Layer* layer) {
    auto art = std::make_unique<Art>();
    art->type = type;
    art->parent = parent;
    art->layer = layer;
    art->style.fillPaint = false;
    art->style.strokePaint = false;
    art->style.fill.color.kind = kNoneColor;
    art->style.stroke.color.kind = kNoneColor;
    art->style.stroke.width = 1.0;
    art->style.stroke.miterLimit = 4.0;
    art->handle = fHandles.Add(art.get(), HandleKind::kArt);
    return art;
}

int Document::LayerIndex(const Layer* layer) const {
    for (size_t i = 0; i < fLayers.size(); ++i) {
        if (fLayers[i].get() == layer) return static_cast<int>(i);
    }
    return -1;
}

Layer* Document::FindLayer(const std::string& title) const {
    for (const auto& layer : fLayers) {
        if (layer->title == title) return layer.get();
    }
    return nullptr;
}

// Index 0 is the top of the paint order. kPlaceBelow goes one past the anchor, and a missing
// anchor or an unknown order yields null without creating a layer.
Layer* Document::InsertLayer(Layer* anchor, int16_t paintOrder) {
    size_t index = 0;
    switch (paintOrder) {
    case kPlaceAboveAll: index = 0; break;
    case kPlaceBelowAll: index = fLayers.size(); break;
    case kPlaceAbove:
    case kPlaceBelow: {
        const int at = LayerIndex(anchor);
        if (at < 0) return nullptr;
        index = static_cast<size_t>(at) + (paintOrder == kPlaceBelow ? 1 : 0);
        break;
    }
    default: return nullptr;
    }
    auto layer = MakeLayer("");
    Layer* result = layer.get();
    fLayers.insert(fLayers.begin() + static_cast<std::ptrdiff_t>(index), std::move(layer));
    // The first layer ever created becomes the current layer. Later insertions leave the current
    // layer unchanged.
    if (!fCurrentLayer) fCurrentLayer = result;
    return result;
}

Layer* Document::AppendLayer(const std::string& title) {
    fLayers.push_back(MakeLayer(title));
    fLayers.back()->title = title;
    if (!fCurrentLayer) fCurrentLayer = fLayers.back().get();
    return fLayers.back().get();
}

// Unregisters the handles of the whole subtree, depth first; the objects stay owned by whoever
// holds them.
void Document::Forget(Art* art) {
    for (auto& child : art->children) Forget(child.get());
    fHandles.Remove(art->handle);
}

void Document::DeleteLayer(Layer* layer) {
    const int at = LayerIndex(layer);
    if (at < 0) return;
    Forget(layer->group.get());
    fHandles.Remove(layer->handle);
    ++fRevision;
    fLayers.erase(fLayers.begin() + at);
    // If the deleted layer was current, the topmost remaining layer becomes current, or null when
    // none are left.
    if (fCurrentLayer == layer) fCurrentLayer = fLayers.empty() ? nullptr : fLayers.front().get();
}

void Document::MoveLayer(Layer* layer, int index) {
    const int at = LayerIndex(layer);
    if (at < 0) return;
    auto owned = std::move(fLayers[static_cast<size_t>(at)]);
    fLayers.erase(fLayers.begin() + at);
    // The clamp runs after the removal, so an index past the end means last. For example, with
    // three layers, moving the first to index 5 puts it at index 2.
    index = std::clamp(index, 0, static_cast<int>(fLayers.size()));
    fLayers.insert(fLayers.begin() + index, std::move(owned));
    ++fRevision;
}

// Re-links every descendant's parent pointer and stamps each one with the new layer, so a moved or
// copied subtree points at its new home.
void Document::Adopt(Art* art, Layer* layer) {
    art->layer = layer;
    for (auto& child : art->children) {
        child->parent = art;
        Adopt(child.get(), layer);
    }
}

// Rewrites slots from index from to the end, after a middle insert or erase shifts later children.
void ArtChildren::Number(size_t from) {
    for (size_t i = from; i < fItems.size(); ++i) {
        if (fItems[i]) fItems[i]->slot = fOrigin + static_cast<int64_t>(i);
    }
}

// Opens a gap of max(16, n) free slots in front. For example, with n=3, fFirst=0 and fOrigin=0,
// the children move to indices 16 to 18 and fOrigin becomes -16, so each child's stored slot (0 to
// 2) still maps back to its index.
void ArtChildren::Recentre() {
    const size_t n = size();
    const size_t gap = std::max<size_t>(16, n);
    std::vector<value_type> items;
    items.reserve(gap + n + n / 2);
    items.resize(gap);
    for (size_t i = fFirst; i < fItems.size(); ++i) items.push_back(std::move(fItems[i]));
    fItems.swap(items);
    // Each child moved from i to i - fFirst + gap: the origin moves instead of every child's slot.
    fOrigin += static_cast<int64_t>(fFirst) - static_cast<int64_t>(gap);
    fFirst = gap;
}

void ArtChildren::push_back(value_type art) {
    // The slot is the child's raw vector index offset by fOrigin, so later recentring only has to
    // move fOrigin.
    art->slot = fOrigin + static_cast<int64_t>(fItems.size());
    fItems.push_back(std::move(art));
}

Art* ArtChildren::Insert(size_t i, value_type art) {
    Art* result = art.get();
    if (i >= size()) {
        push_back(std::move(art));
    } else if (i == 0) {
        // With no free slot in front, the children are recentred first, so a front insert needs no
        // shifting.
        if (fFirst == 0) Recentre();
        --fFirst;
        // Continuing the Recentre example, fFirst drops to 15 and the new child gets slot -16 + 15
        // = -1, one below the old front child's slot 0.
        art->slot = fOrigin + static_cast<int64_t>(fFirst);
        fItems[fFirst] = std::move(art);
    } else {
        const size_t at = fFirst + i;
        fItems.insert(fItems.begin() + static_cast<std::ptrdiff_t>(at), std::move(art));
        Number(at);
    }
    return result;
}

ArtChildren::value_type ArtChildren::Take(size_t i) {
    const size_t at = fFirst + i;
    value_type art = std::move(fItems[at]);
    // Taking the last child pops it, and taking the first only advances fFirst. Both keep the
    // other children's slots valid without renumbering.
    if (at + 1 == fItems.size()) {
        fItems.pop_back();
    } else if (i == 0) {
        ++fFirst;
    } else {
        fItems.erase(fItems.begin() + static_cast<std::ptrdiff_t>(at));
        Number(at);
    }
    // An emptied list drops its front gap and starts again from index 0. Leaving fOrigin as it is
    // keeps any new slot consistent.
    if (empty()) {
        fItems.clear();
        fFirst = 0;
    } else if (fFirst > 16 && fFirst > size()) {
        // Most slots are free: the children move to the front in place; each removal paid for one
        // move, and the origin moves instead of every child's slot.
        std::move(fItems.begin() + Offset(), fItems.end(), fItems.begin());
        // Continuing the compaction, the child that was at index fFirst is now at index 0 and its
        // slot is unchanged, so fOrigin grows by fFirst.
        fItems.resize(size());
        fOrigin += static_cast<int64_t>(fFirst);
        fFirst = 0;
    }
    return art;
}

// The stored slot gives the position directly when it still points at this art. Otherwise a linear
// scan runs, and size() means the art is not a child here.
size_t ArtChildren::PositionOf(const Art& art) const {
    const int64_t i = art.slot - fOrigin;
    if (i >= static_cast<int64_t>(fFirst) && i < static_cast<int64_t>(fItems.size()) &&
        fItems[static_cast<size_t>(i)].get() == &art) {
        return static_cast<size_t>(i) - fFirst;
    }
    for (size_t k = fFirst; k < fItems.size(); ++k) {
        if (fItems[k].get() == &art) return k - fFirst;
    }
    return size();
}

std::unique_ptr<Art> Document::Detach(Art* art) {
    Art* parent = art->parent;
    // A layer's root group and free-standing art cannot be detached; the caller gets null.
    if (!parent) return nullptr;
    const size_t at = parent->children.PositionOf(*art);
    if (at >= parent->children.size()) return nullptr;
    // Changed runs while the art is still attached, so parent and its ancestors lose their cached
    // bounds.
    Changed(parent);
    auto owned = parent->children.Take(at);
    owned->parent = nullptr;
    return owned;
}

void Document::Changed(Art* art) {
    for (Art* a = art; a; a = a->parent) a->boundsKnown = 0;
    ++fRevision;
}

namespace {

bool CanHoldChildren(const Art* art) { return art->type == kGroupArt || art->type == kCompoundPathArt; }

}  // namespace

void Document::Place(std::unique_ptr<Art> art, int16_t paintOrder, Art* prep) {
    Art* parent = nullptr;
    size_t index = 0;
    // Inside on top means index 0, the front of the children, which is the top of the paint order;
    // inside on bottom appends.
    if (paintOrder == kPlaceInsideOnTop || paintOrder == kPlaceInsideOnBottom) {
        parent = prep;
        index = paintOrder == kPlaceInsideOnTop ? 0 : parent->children.size();
    } else if (paintOrder == kPlaceAboveAll || paintOrder == kPlaceBelowAll) {
        parent = prep;
        while (parent->parent) parent = parent->parent;
        index = paintOrder == kPlaceAboveAll ? 0 : parent->children.size();
    } else {
        parent = prep->parent;
        // Above takes prep's own position, which pushes prep down by one; below takes the position
        // just after prep.
        index = parent->children.PositionOf(*prep) + (paintOrder == kPlaceBelow ? 1 : 0);
    }
    art->parent = parent;
    // The art's layer comes from the parent, so a moved subtree follows its destination layer.
    Adopt(art.get(), parent->layer);
    parent->children.Insert(index, std::move(art));
    Changed(parent);
}

namespace {

// Whether paint order and prep name a place art can go.
bool ValidPlacement(int16_t paintOrder, const Art* prep) {
    switch (paintOrder) {
    case kPlaceInsideOnTop:
    case kPlaceInsideOnBottom: return CanHoldChildren(prep);
    case kPlaceAbove:
    case kPlaceBelow: return prep->parent != nullptr;
    case kPlaceAboveAll:
    case kPlaceBelowAll: return true;
    default: return false;
    }
}

bool Contains(const Art* ancestor, const Art* art) {
    for (const Art* a = art; a; a = a->parent) {
        if (a == ancestor) return true;
    }
    return false;
}

}  // namespace

Art* Document::NewArt(int16_t type, int16_t paintOrder, Art* prep) {
    if (!prep) {
        if (!fCurrentLayer) return nullptr;
        prep = fCurrentLayer->group.get();
        // With no prep, the target is the current layer's group. Bottom-type orders become inside
        // on bottom and every other order becomes inside on top.
        if (paintOrder != kPlaceInsideOnBottom && paintOrder != kPlaceBelowAll) paintOrder = kPlaceInsideOnTop;
        else paintOrder = kPlaceInsideOnBottom;
    }
    // Validation comes before MakeArt, so a rejected placement registers no handle.
    if (!ValidPlacement(paintOrder, prep)) return nullptr;
    auto art = MakeArt(type, nullptr, nullptr);
    Art* result = art.get();
    Place(std::move(art), paintOrder, prep);
    return result;
}

Art* Document::AppendArt(Art* parent, int16_t type) {
    auto art = MakeArt(type, parent, parent->layer);
    Art* result = art.get();
    parent->children.push_back(std::move(art));
    Changed(parent);
    return result;
}

void Document::DisposeArt(Art* art) {
    // Detach returns null for parentless art anyway. The early return just keeps a layer's group
    // out of the removal path.
    if (!art->parent) return;  // a layer's group goes with its layer
    auto owned = Detach(art);
    if (owned) Forget(owned.get());
}

bool Document::ReorderArt(Art* art, int16_t paintOrder, Art* prep) {
    if (!art->parent || !prep || !ValidPlacement(paintOrder, prep)) return false;
    // This refuses to move art into its own subtree, including prep == art for the inside orders,
    // which would create a cycle.
    if (Contains(art, prep)) return false;
    // Above or below itself leaves the art where it is, and the call still counts as a success.
    if ((paintOrder == kPlaceAbove || paintOrder == kPlaceBelow) && prep == art) return true;
    auto owned = Detach(art);
    if (!owned) return false;
    // Place runs after Detach, so prep's position is measured with the art already removed and the
    // index comes out right.
    Place(std::move(owned), paintOrder, prep);
    return true;
}

// Copies content and attributes, including selection, into new objects with new handles. Cached
// bounds are not copied; the copy starts from MakeArt's state.
std::unique_ptr<Art> Document::CopyArt(const Art& art, Art* parent, Layer* layer) {
    auto copy = MakeArt(art.type, parent, layer);
    copy->name = art.name;
    copy->attributes = art.attributes;
    copy->segments = art.segments;
    copy->closed = art.closed;
    copy->style = art.style;
    for (const auto& child : art.children) copy->children.push_back(CopyArt(*child, copy.get(), layer));
    return copy;
}

Art* Document::DuplicateArt(const Art* art, int16_t paintOrder, Art* prep) {
    if (!prep) return nullptr;
    // Both groups parentless means art and prep are both layer roots.
    if (!art->parent && !prep->parent && (paintOrder == kPlaceAbove || paintOrder == kPlaceBelow)) {
        // A layer's group placed next to another layer's group: the copy becomes a new layer there,
        // with default attributes.
        Layer* layer = InsertLayer(prep->layer, paintOrder);
        if (!layer) return nullptr;
        for (const auto& child : art->children) {
            layer->group->children.push_back(CopyArt(*child, layer->group.get(), layer));
        }
        Changed(layer->group.get());
        return layer->group.get();
    }
    // Art without a parent reaching this line is a layer group placed anywhere other than next to
    // another layer group, which is refused.
    if (!ValidPlacement(paintOrder, prep) || !art->parent) return nullptr;
    auto copy = CopyArt(*art, nullptr, nullptr);
    Art* result = copy.get();
    Place(std::move(copy), paintOrder, prep);
    return result;
}

namespace {

// A null matrix means identity. Otherwise the point maps as h' = a*h + c*v + tx and v' = b*h + d*v
// + ty.
AIRealPoint Apply(const AIRealMatrix* m, const AIRealPoint& p) {
    if (!m) return p;
    return {m->a * p.h + m->c * p.v + m->tx, m->b * p.h + m->d * p.v + m->ty};
}

void Extend(AIRealRect& r, const AIRealPoint& p) {
    if (IsEmptyBounds(r)) {
        r = {p.h, p.v, p.h, p.v};
        return;
    }
    r.left = std::min(r.left, p.h);
    r.right = std::max(r.right, p.h);
    r.top = std::max(r.top, p.v);
    r.bottom = std::min(r.bottom, p.v);
}

// Extends r by the cubic curve p0 p1 p2 p3, including its extremes.
void ExtendCurve(AIRealRect& r, const AIRealPoint& p0, const AIRealPoint& p1, const AIRealPoint& p2,
                 const AIRealPoint& p3) {
    Extend(r, p0);
    Extend(r, p3);
    // Evaluates the cubic Bezier at parameter t in Bernstein form.
    auto at = [&](double t) {
        const double u = 1 - t;
        return AIRealPoint{u * u * u * p0.h + 3 * u * u * t * p1.h + 3 * u * t * t * p2.h + t * t * t * p3.h,
                           u * u * u * p0.v + 3 * u * u * t * p1.v + 3 * u * t * t * p2.v + t * t * t * p3.v};
    };
    // Each axis contributes at most two roots, so four slots are enough.
    double ts[4];
    int count = 0;
    auto roots = [&](double a0, double a1, double a2, double a3) {
        // Derivative of the Bernstein form: a*t^2 + b*t + c.
        const double a = 3 * (-a0 + 3 * a1 - 3 * a2 + a3);
        const double b = 6 * (a0 - 2 * a1 + a2);
        const double c = 3 * (a1 - a0);
        // A near-zero leading coefficient means the derivative is linear, with one root, or none
        // when it is constant.
        if (std::fabs(a) < 1e-12) {
            if (std::fabs(b) > 1e-12) ts[count++] = -c / b;
            return;
        }
        const double disc = b * b - 4 * a * c;
        if (disc < 0) return;
        const double s = std::sqrt(disc);
        ts[count++] = (-b + s) / (2 * a);
        ts[count++] = (-b - s) / (2 * a);
    };
    roots(p0.h, p1.h, p2.h, p3.h);
    roots(p0.v, p1.v, p2.v, p3.v);
    // Only interior extremes matter because the endpoints are already included. For example,
    // control h values of 0, 1, 1, 0 give a=0, b=-6, c=3, so t=0.5, where h reaches 0.75.
    for (int i = 0; i < count; ++i) {
        if (ts[i] > 0 && ts[i] < 1) Extend(r, at(ts[i]));
    }
}

}  // namespace

namespace {

// Of the bounds flags, only these change what ComputeBounds answers: the others give the same
// bounds as without them, so they share a kept result. A flag ComputeBounds comes to heed joins them.
constexpr int32_t kBoundsChangingFlags = kVisibleBounds | kExcludeHiddenObjectBounds;

// Which of an art's kept bounds answers the flags.
int BoundsVariant(int32_t flags) {
    // Bit 0 stands for visible bounds and bit 1 for excluding hidden objects. Visible bounds
    // alone, for example, select variant 1 and cache bit 0b10.
    return ((flags & kVisibleBounds) ? 1 : 0) | ((flags & kExcludeHiddenObjectBounds) ? 2 : 0);
}

static_assert(sizeof(Art::cachedBounds) / sizeof(Art::cachedBounds[0]) == 4, "one kept bounds per variant");

}  // namespace

AIRealRect Document::Bounds(const Art& art, const AIRealMatrix* matrix, int32_t flags) {
    // Transformed bounds are never cached; the matrix also passes down to the children through
    // ComputeBounds.
    if (matrix) return ComputeBounds(art, matrix, flags);
    const int variant = BoundsVariant(flags);
    const uint8_t bit = static_cast<uint8_t>(1u << variant);
    if (art.boundsKnown & bit) return art.cachedBounds[variant];
    // Only the flags that change the answer are passed on, so the children's caches are keyed by
    // the same variant.
    const AIRealRect r = ComputeBounds(art, nullptr, flags & kBoundsChangingFlags);
    art.cachedBounds[variant] = r;
    art.boundsKnown |= bit;
    return r;
}

AIRealRect Document::ComputeBounds(const Art& art, const AIRealMatrix* matrix, int32_t flags) {
    // Hidden art counts as empty only when its exclusion is asked for, and whole subtrees drop out
    // with it.
    if ((flags & kExcludeHiddenObjectBounds) && (art.attributes & kArtHidden)) return kEmptyBounds;
    AIRealRect r = kEmptyBounds;
    if (art.type == kPathArt) {
        const size_t n = art.segments.size();
        for (size_t i = 0; i < n; ++i) {
            const AIPathSegment& s = art.segments[i];
            // Each segment draws a curve from its out handle to the next segment's in handle. The
            // last segment wraps to the first only on a closed path with at least two segments;
            // otherwise just its anchor point counts.
            if (i + 1 < n || (art.closed && n > 1)) {
                const AIPathSegment& t = art.segments[(i + 1) % n];
                ExtendCurve(r, Apply(matrix, s.p), Apply(matrix, s.out), Apply(matrix, t.in), Apply(matrix, t.p));
            } else {
                Extend(r, Apply(matrix, s.p));
            }
        }
        // Visible bounds add half the stroke width on every side, and only when the stroke is
        // painted.
        if ((flags & kVisibleBounds) && art.style.strokePaint && !IsEmptyBounds(r)) {
            const AIReal half = art.style.stroke.width / 2;
            r = {r.left - half, r.top + half, r.right + half, r.bottom - half};
        }
        return r;
    }
    // A container's bounds are the union of its children's bounds, each served from its own cache
    // when no matrix is given.
    for (const auto& child : art.children) r = UnionBounds(r, Bounds(*child, matrix, flags));
    return r;
}

// Pre-order walk over every layer, top layer first. The layers' root groups are not included.
std::vector<Art*> Document::AllArt() const {
    std::vector<Art*> result;
    std::function<void(Art*)> walk = [&](Art* art) {
        for (auto& child : art->children) {
            result.push_back(child.get());
            walk(child.get());
        }
    };
    for (const auto& layer : fLayers) walk(layer->group.get());
    return result;
}

std::vector<Art*> Document::SelectedArt() const {
    std::vector<Art*> result;
    for (Art* art : AllArt()) {
        if (art->IsSelected()) result.push_back(art);
    }
    return result;
}

Art* Document::FindArtByName(const std::string& name) const {
    for (Art* art : AllArt()) {
        if (art->name == name) return art;
    }
    return nullptr;
}

void Document::SelectAll(bool selected) {
    for (Art* art : AllArt()) {
        if (selected) art->attributes |= kArtSelected;
        else art->attributes &= ~kArtSelected;
    }
}

namespace {

// Layers are shown or hidden without the index being made again: it holds every layer's art.
bool OnVisibleLayer(const Art* art) { return art->layer && art->layer->visible; }

}  // namespace

Art* Document::HitTest(const AIRealPoint& p) const {
    // Rebuilding happens only after a structural change. Each layer contributes only its direct
    // children, with their unfiltered bounds, and art with empty bounds is left out.
    if (fIndexRevision != fRevision) {
        std::vector<HitIndex::Entry> entries;
        for (const auto& layer : fLayers) {
            for (const auto& child : layer->group->children) {
                const AIRealRect r = Bounds(*child, nullptr, 0);
                if (!IsEmptyBounds(r)) entries.push_back({r, child.get()});
            }
        }
        fHitIndex.Build(std::move(entries));
        fIndexRevision = fRevision;
    }
    // Visibility is checked when a hit is found, so layer visibility needs no revision bump.
    return fHitIndex.Find(p, OnVisibleLayer);
}

CustomColor* Document::FindCustomColor(const std::string& name) const {
    for (const auto& color : fCustomColors) {
        if (color->name == name) return color.get();
    }
    return nullptr;
}

CustomColor* Document::NewCustomColor(const AICustomColor& definition, const std::string& name) {
    // Names must be unique; a duplicate gives null and registers nothing.
    if (FindCustomColor(name)) return nullptr;
    auto color = std::make_unique<CustomColor>();
    color->name = name;
    color->definition = definition;
    color->handle = fHandles.Add(color.get(), HandleKind::kCustomColor);
    fCustomColors.push_back(std::move(color));
    return fCustomColors.back().get();
}

namespace {

bool ColorUses(const AIColor& color, const CustomColor* custom) {
    // Art and swatches refer to a custom colour by its handle value stored in the colour's pointer
    // field.
    return color.kind == kCustomColor && reinterpret_cast<uintptr_t>(color.c.color) == custom->handle;
}

}  // namespace

bool Document::UsesCustomColor(const CustomColor* color) const {
    for (Art* art : AllArt()) {
        if (ColorUses(art->style.fill.color, color) || ColorUses(art->style.stroke.color, color)) return true;
    }
    for (Swatch* swatch : AllSwatches()) {
        if (ColorUses(swatch->color, color)) return true;
    }
    return false;
}

bool Document::DeleteCustomColor(CustomColor* color) {
    // A colour still used by any art fill or stroke, or by any swatch, is kept, and the call
    // returns false.
    if (UsesCustomColor(color)) return false;
    auto it = std::find_if(fCustomColors.begin(), fCustomColors.end(),
                           [color](const std::unique_ptr<CustomColor>& c) { return c.get() == color; });
    if (it == fCustomColors.end()) return false;
    fHandles.Remove(color->handle);
    fCustomColors.erase(it);
    return true;
}

std::vector<Swatch*> Document::AllSwatches() const {
    std::vector<Swatch*> result;
    for (const auto& group : fSwatchGroups) {
        for (const auto& swatch : group->swatches) result.push_back(swatch.get());
    }
    return result;
}

SwatchGroup* Document::FindSwatchGroup(const std::string& name) const {
    for (const auto& group : fSwatchGroups) {
        // An empty name never matches, even against unnamed groups such as the general one.
        if (!name.empty() && group->name == name) return group.get();
    }
    return nullptr;
}

SwatchGroup* Document::NewSwatchGroup(int32_t position) {
    auto group = std::make_unique<SwatchGroup>();
    SwatchGroup* result = group.get();
    result->handle = fHandles.Add(result, HandleKind::kSwatchGroup);
    // The general group stays first.
    if (position < 1 || static_cast<size_t>(position) >= fSwatchGroups.size()) {
        fSwatchGroups.push_back(std::move(group));
    } else {
        fSwatchGroups.insert(fSwatchGroups.begin() + position, std::move(group));
    }
    return result;
}

Swatch* Document::NewSwatch(SwatchGroup* group, const AIColor& color, int32_t position) {
    auto swatch = std::make_unique<Swatch>();
    swatch->color = color;
    Swatch* result = swatch.get();
    result->handle = fHandles.Add(result, HandleKind::kSwatch);
    // Negative or out-of-range positions append.
    if (position < 0 || static_cast<size_t>(position) >= group->swatches.size()) {
        group->swatches.push_back(std::move(swatch));
    } else {
        group->swatches.insert(group->swatches.begin() + position, std::move(swatch));
    }
    return result;
}

void Document::RemoveSwatch(Swatch* swatch) {
    for (auto& group : fSwatchGroups) {
        auto it = std::find_if(group->swatches.begin(), group->swatches.end(),
                               [swatch](const std::unique_ptr<Swatch>& s) { return s.get() == swatch; });
        if (it != group->swatches.end()) {
            fHandles.Remove(swatch->handle);
            group->swatches.erase(it);
            return;
        }
    }
}

bool Document::RemoveSwatchGroup(SwatchGroup* group) {
    auto it = std::find_if(fSwatchGroups.begin(), fSwatchGroups.end(),
                           [group](const std::unique_ptr<SwatchGroup>& g) { return g.get() == group; });
    // The general group at index 0 cannot be removed.
    if (it == fSwatchGroups.end() || it == fSwatchGroups.begin()) return false;
    for (const auto& swatch : group->swatches) fHandles.Remove(swatch->handle);
    fHandles.Remove(group->handle);
    fSwatchGroups.erase(it);
    return true;
}

AIRealRect Document::ViewBounds() const {
    // A zero or negative zoom is treated as 1. For example, a view 800 pixels wide at zoom 2 spans
    // 200 units on each side of the centre.
    const AIReal zoom = fView.zoom > 0 ? fView.zoom : 1.0;
    const AIReal halfW = fView.widthPixels / 2 / zoom;
    const AIReal halfH = fView.heightPixels / 2 / zoom;
    return {fView.centre.h - halfW, fView.centre.v + halfH, fView.centre.h + halfW, fView.centre.v - halfH};
}

}  // namespace dh
