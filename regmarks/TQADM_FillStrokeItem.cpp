#include "regmarks/TQADM_FillStrokeItem.h"

#include <QPainter>
#include <QPen>

#include <cstdint>

#include "AICustomColor.h"
#include "AIPaintStyle.h"
#include "AISwatchList.h"
#include "dialogs/IADMDrawer.h"
#include "dialogs/TQADM_Tracker.h"
#include "linetypes/LineTypeColors.h"
#include "wrapper/HXW_Suites.h"

using qTQADM::ADMPoint;
using qTQADM::ADMRect;
using qTQADM::IADMDrawer;
using qTQADM::TQADM_Tracker;

namespace {

// Drawer colours: the swatch frames' grey (99, 99, 99) packed as RGBA, white, and the window
// background of the palette, which shows through the stroke swatch's centre.
constexpr int kFrameGrey = 1667458047;
constexpr int kWhite = -1;
constexpr int kWindowColor = 5;

// The one press that a release may complete, shared by every such item.
ADMPoint sPressPoint;
bool sPressPending = false;

ADMRect Inset(const ADMRect& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

// The swatch squares, edges included, compared unsigned so that negative coordinates fall outside.
bool InFillSwatch(const ADMPoint& p) {
    const uint32_t side = TQADM_FillStrokeItem::kSwatchSize;
    return static_cast<uint32_t>(p.x) <= side && static_cast<uint32_t>(p.y) <= side;
}

bool InStrokeSwatch(const ADMPoint& p) {
    const uint32_t side = TQADM_FillStrokeItem::kSwatchSize;
    const uint32_t offset = TQADM_FillStrokeItem::kStrokeSwatchOffset;
    return static_cast<uint32_t>(p.x) - offset <= side && static_cast<uint32_t>(p.y) - offset <= side;
}

void SetDisplayColor(IADMDrawer& drawer, const AIColor& color) {
    AIRGBColor rgb{65535, 65535, 65535};  // a colour that cannot be shown shows white
    if (color.kind != kNoneColor) AIColorToDisplayRGB(color, &rgb);
    drawer.SetRGBColor(rgb.red, rgb.green, rgb.blue);
}

// The red diagonal that marks no colour, across the square from its bottom left to its top right.
void DrawNoneDiagonal(IADMDrawer& drawer, const ADMRect& square) {
    QPainter* painter = drawer.GetPainter();
    if (!painter) return;
    painter->save();
    painter->setPen(QPen(QBrush(QColor(255, 0, 0)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(QPointF(square.left + 1, square.bottom - 1), QPointF(square.right - 1, square.top + 1));
    painter->restore();
}

// The grey and white frames every swatch has, then its colour (white for none) inside them.
ADMRect DrawSwatchBase(IADMDrawer& drawer, const ADMRect& r, const AIColor& color) {
    drawer.SetADMColor(kFrameGrey);
    drawer.DrawRect(r);
    drawer.SetADMColor(kWhite);
    drawer.DrawRect(Inset(r, 1));
    const ADMRect inside = Inset(r, 2);
    SetDisplayColor(drawer, color);
    drawer.FillRect(inside);
    return inside;
}

ADMRect SwatchAt(int x, int y) {
    return {x, y, x + TQADM_FillStrokeItem::kSwatchSize, y + TQADM_FillStrokeItem::kSwatchSize};
}

void DrawFillSwatch(IADMDrawer& drawer, int x, int y, const AIColor& color) {
    const ADMRect inside = DrawSwatchBase(drawer, SwatchAt(x, y), color);
    if (color.kind == kNoneColor) DrawNoneDiagonal(drawer, inside);
}

// The stroke shows as a square band: its colour between a white and grey frame pair outside and a
// white and grey frame pair inside, with the window colour in the middle.
void DrawStrokeSwatch(IADMDrawer& drawer, int x, int y, const AIColor& color) {
    const ADMRect r = SwatchAt(x, y);
    const ADMRect band = DrawSwatchBase(drawer, r, color);
    drawer.SetADMColor(kWhite);
    drawer.DrawRect(Inset(r, 5));
    drawer.SetADMColor(kFrameGrey);
    drawer.DrawRect(Inset(r, 6));
    drawer.SetADMColor(kWindowColor);
    drawer.FillRect(Inset(r, 7));
    if (color.kind == kNoneColor) DrawNoneDiagonal(drawer, band);
}

// What the host's colour dialog is opened on: a process custom colour and a gray become their
// three-colour equivalents; a spot colour stays itself.
AIColor ColorForDialog(const AIColor& color) {
    AIColor shown = color;
    if (color.kind == kCustomColor) {
        const bool keep = sAICustomColor && sAICustomColor->IsSpotColor && sAICustomColor->IsSpotColor(color.c.color);
        AIRGBColor rgb{};
        if (!keep && AIColorToDisplayRGB(color, &rgb) == 0) {
            shown = AIColor{};
            shown.kind = kThreeColor;
            shown.rgb = {rgb.red / 65535.0, rgb.green / 65535.0, rgb.blue / 65535.0};
        }
    } else if (color.kind == kGrayColor) {
        const AIReal value = 1.0 - color.g.gray;
        shown = AIColor{};
        shown.kind = kThreeColor;
        shown.rgb = {value, value, value};
    }
    return shown;
}

}  // namespace

TQADM_FillStrokeItem::TQADM_FillStrokeItem(qTQADM::TQADM_ItemParent* parent)
    : TQADM_CustomItem(parent), fFillColor{}, fStrokeColor{} {
    fFillColor.kind = kThreeColor;
    fFillColor.rgb = {0, 0, 0};
    fStrokeColor.kind = kNoneColor;
    SetSize(kSize, kSize);
}

TQADM_FillStrokeItem::~TQADM_FillStrokeItem() = default;

void TQADM_FillStrokeItem::SetFillColor(const AIColor& color) {
    fFillColor = color;
    Invalidate();
}

void TQADM_FillStrokeItem::SetStrokeColor(const AIColor& color) {
    fStrokeColor = color;
    Invalidate();
    Notify(qTQADM::kNotifyUserAction);
}

void TQADM_FillStrokeItem::SetFillInFront(bool inFront) {
    fFillInFront = inFront;
    Invalidate();
}

void TQADM_FillStrokeItem::Draw(IADMDrawer& drawer) {
    if (fFillInFront) {
        DrawStrokeSwatch(drawer, kStrokeSwatchOffset, kStrokeSwatchOffset, fStrokeColor);
        DrawFillSwatch(drawer, 0, 0, fFillColor);
    } else {
        DrawFillSwatch(drawer, 0, 0, fFillColor);
        DrawStrokeSwatch(drawer, kStrokeSwatchOffset, kStrokeSwatchOffset, fStrokeColor);
    }
}

bool TQADM_FillStrokeItem::Track(TQADM_Tracker& tracker) {
    switch (tracker.GetAction()) {
        case TQADM_Tracker::kDoubleClick:
            EditFrontColor();
            break;
        case TQADM_Tracker::kLeftPressed:
            sPressPoint = tracker.GetPoint();
            sPressPending = true;
            break;
        case TQADM_Tracker::kLeftReleased:
            if (sPressPending) FinishDrag(tracker.GetPoint());
            break;
        default:
            break;
    }
    return true;
}

void TQADM_FillStrokeItem::EditFrontColor() {
    const AIColor shown = ColorForDialog(fFillInFront ? fFillColor : fStrokeColor);
    AISwatchListRef swatches = nullptr;
    if (sAISwatchList) sAISwatchList->GetSwatchList(nullptr, &swatches);
    AIColor chosen = shown;
    if (!sAIPaintStyle || !sAIPaintStyle->ShowColorDialog || !sAIPaintStyle->ShowColorDialog(&shown, swatches, &chosen)) {
        return;
    }
    if (fFillInFront) {
        SetFillColor(chosen);
    } else {
        SetStrokeColor(chosen);
    }
}

// A click on the back swatch's visible corner brings it to the front; a drag from one swatch onto
// the part of the other that only it covers copies the colour it started on.
void TQADM_FillStrokeItem::FinishDrag(const ADMPoint& release) {
    const ADMPoint press = sPressPoint;
    sPressPending = false;
    const bool pressOnlyFill = InFillSwatch(press) && !InStrokeSwatch(press);
    const bool pressOnlyStroke = InStrokeSwatch(press) && !InFillSwatch(press);
    const bool releaseOnlyFill = InFillSwatch(release) && !InStrokeSwatch(release);
    const bool releaseOnlyStroke = InStrokeSwatch(release) && !InFillSwatch(release);
    if (fFillInFront) {
        if (pressOnlyStroke && releaseOnlyStroke) {
            fFillInFront = false;
        } else if (InFillSwatch(press) && releaseOnlyStroke) {
            fStrokeColor = fFillColor;
        } else if (pressOnlyStroke && InFillSwatch(release)) {
            fFillColor = fStrokeColor;
        }
    } else {
        if (pressOnlyFill && releaseOnlyFill) {
            fFillInFront = true;
        } else if (pressOnlyFill && InStrokeSwatch(release)) {
            fStrokeColor = fFillColor;
        } else if (InStrokeSwatch(press) && releaseOnlyFill) {
            fFillColor = fStrokeColor;
        }
    }
    Invalidate();
}
