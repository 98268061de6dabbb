/*
 * Implements the two mark tools on top of the host tool wrapper. Selecting a tool writes its shape
 * into the stored options, and tracking the cursor picks a cursor and sets an offset. A mouse down
 * loads the stored options, applies the tool's own fill and stroke, and places one mark at the
 * cursor shifted by that offset. MouseDown reads the offset that TrackCursor last set. Clicking
 * one tool resets the other tool's paint. SetMarkPaint, a friend, lets the register-marks command
 * give a tool the dialog's colours.
 */
#include "regmarks/CutTool.h"

#include "AIDocumentView.h"
#include "AIPreference.h"
#include "AITool.h"
#include "SPMessages.h"
#include "linetypes/CutPlugin.h"
#include "linetypes/LineTypeMessages.h"
#include "regmarks/CutOption.h"
#include "regmarks/RegmarkCommand.h"
#include "regmarks/RegmarkGenerator.h"
#include "wrapper/HXW_Environment.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_Suites.h"

namespace {

constexpr const char* kPrefix = "Fyrnel";
constexpr const char* kSelectedToolKey = "SelectedTool";
constexpr const char* kPreciseCursorsKey = "usePreciseCursors";
constexpr int32_t kToolOptions = 1;
// Tool info variable ids for the cursor's x and y, passed to the host in a list that ends with -1.
constexpr int32_t kCursorXInfo = 15;
constexpr int32_t kCursorYInfo = 16;

// Uses only document view 0. It falls back to 1.0 when the suite is missing, the view or zoom call
// fails, or the zoom is not positive. NaN also fails !(zoom > 0). This keeps MouseDown's division
// by the zoom defined.
AIReal CurrentZoom() {
    AIReal zoom = 1.0;
    AIDocumentViewHandle view = nullptr;
    if (!sAIDocumentView || sAIDocumentView->GetNthDocumentView(0, &view) != 0 || !view) return 1.0;
    if (HXW_GetViewZoom(view, &zoom) != 0 || !(zoom > 0)) return 1.0;
    return zoom;
}

}  // namespace

void StoreSelectedTool(int32_t shape) {
    if (sAIPreference) sAIPreference->PutIntegerPreference(kPrefix, kSelectedToolKey, shape);
}

// Any stored value other than the two shape constants gives -1.
int32_t ReadSelectedTool() {
    int32_t stored = 0;
    if (sAIPreference) sAIPreference->GetIntegerPreference(kPrefix, kSelectedToolKey, &stored);
    return stored == kRegmarkRound || stored == kRegmarkCross ? stored : -1;
}

// Sets the default paint, so a new tool paints black with no stroke until SetMarkPaint or a click
// changes it.
CutTool::CutTool(HXW_AIPlugin* plugin, const char* name, int32_t iconId, AIAddToolData* toolData, int32_t shape)
    : HXW_AITool(plugin, name, name, kToolOptions, iconId, toolData), fShape(shape) {
    ResetDefaultPaint();
}

CutTool::~CutTool() = default;

void CutTool::ResetDefaultPaint() {
    fFillColor = RegmarkBlack();
    fStrokeColor = RegmarkNoColor();
}

// A null tool is ignored. The colours stay until the other tool's MouseDown resets them or the
// command sets them again.
void SetMarkPaint(CutTool* tool, const AIColor& fill, const AIColor& stroke) {
    if (!tool) return;
    tool->fFillColor = fill;
    tool->fStrokeColor = stroke;
}

// Load, overwrite shape, save: the stored shape follows the tool chosen. The other fields are
// written back after LoadPreferences has range-checked them, so any out-of-range stored value is
// replaced by its default.
ASErr CutTool::Select(AIToolMessage*) {
    CutOption options;
    options.LoadPreferences();
    options.shape = fShape;
    options.SavePreferences();
    return 0;
}

// With no document this does nothing and returns 0. Otherwise the command's error goes back to the
// host, which reports it.
ASErr CutTool::EditOptions(AIToolMessage*) {
    if (!HXW_HasCurrentDocument()) return 0;
    return RunRegmarkCommand(RegmarkCommandOrigin::kToolDoubleClick);
}

ASErr CutTool::TrackCursor(AIToolMessage* message) {
    int32_t precise = 0;
    // The precise-cursor preference is read with a null prefix, not under this plug-in's key
    // prefix.
    if (sAIPreference) sAIPreference->GetIntegerPreference(nullptr, kPreciseCursorsKey, &precise);
    int32_t cursor = 0;
    if (precise != 0) {
        cursor = kPreciseCursor;
        fCursorOffset = {-0.25, 0.5};
    } else {
        cursor = fShape == kRegmarkCross ? kCrossCursor : kRoundCursor;
        fCursorOffset = {0, 0};
    }
    fPlugin->SetCursor(cursor);
    if (sAITool && message) {
        // values lines up with infoVars minus the -1 terminator: x goes with the first id, y with
        // the second.
        const int32_t infoVars[] = {kCursorXInfo, kCursorYInfo, -1};
        AIReal x = message->cursor.h;
        AIReal y = message->cursor.v;
        void* values[] = {&x, &y};
        sAITool->SetToolInfoVarValues(infoVars, values);
    }
    return 0;
}

ASErr CutTool::MouseDown(AIToolMessage* message) {
    if (!message) return kErrParameter;
    const AIReal zoom = CurrentZoom();
    if (CutPlugin* plugin = CutPlugin::GetInstance()) {
        // Only the clicked tool keeps paint from the dialog. The other tool goes back to black
        // fill and no stroke.
        if (CutTool* other = plugin->GetTool(fShape == kRegmarkRound ? kRegmarkCross : kRegmarkRound)) {
            other->ResetDefaultPaint();
        }
    }
    StoreSelectedTool(fShape);

    CutOption options;
    options.LoadPreferences();
    options.fillColor = fFillColor;
    options.strokeColor = fStrokeColor;
    RegmarkStyle style;
    options.GetMarkStyle(style);
    EnsureCrossStrokeWeight(style);
    options.SetMarkStyle(style);

    // The offset is in screen units, so it is divided by the zoom. Example: the precise offset
    // {-0.25, 0.5} at zoom 2 moves the centre by -0.125 and 0.25.
    const AIRealPoint centre{message->cursor.h + fCursorOffset.h / zoom, message->cursor.v + fCursorOffset.v / zoom};
    RegmarkStyle placed;
    options.ToPlacementParams(placed);
    const ASErr result = PlaceRegmark(placed, centre);
    // Every nonzero result shows the locked-or-hidden text, whatever the cause, and the error is
    // still returned to the host.
    if (result != 0) ShowMessage(RegmarkText::kLockedOrHidden);
    return result;
}

// Marks are placed on mouse down only. Drags and releases are accepted and ignored.
ASErr CutTool::MouseDrag(AIToolMessage*) { return 0; }

ASErr CutTool::MouseUp(AIToolMessage*) { return 0; }
