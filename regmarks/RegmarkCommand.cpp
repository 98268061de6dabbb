#include "regmarks/RegmarkCommand.h"

#include <memory>

#include "AITool.h"
#include "linetypes/CutPlugin.h"
#include "linetypes/LineTypeMessages.h"
#include "regmarks/CutOption.h"
#include "regmarks/CutOptionDialog.h"
#include "regmarks/CutTool.h"
#include "regmarks/RegmarkErrors.h"
#include "regmarks/RegmarkPlacement.h"
#include "wrapper/HXW_Suites.h"

namespace {

// What the user is told when the marks could not be placed.
const char* FailureText(ASErr error) {
    return error == kErrNoArtBounds ? RegmarkText::kNoArtwork : RegmarkText::kNotAdded;
}

// Gives the tool of the chosen shape the dialog's colours and makes it the host's tool.
void SelectChosenTool(const CutOption& options) {
    CutPlugin* plugin = CutPlugin::GetInstance();
    CutTool* tool = plugin ? plugin->GetTool(options.shape) : nullptr;
    if (!tool) return;
    SetMarkPaint(tool, options.fillColor, options.strokeColor);
    if (sAITool && tool->GetHandle()) sAITool->SetSelectedTool(tool->GetHandle());
    StoreSelectedTool(options.shape);
}

}  // namespace

ASErr RunRegmarkCommand(RegmarkCommandOrigin origin) {
    CutOption options;
    options.LoadPreferences();
    auto dialog = std::make_unique<CutOptionDialog>(&options);
    // Cancel (0) or a run the host did not allow (-1).
    if (dialog->Modal(CutOptionDialog::kTitle, true) != 1) return 0;

    options.SavePreferences();
    SelectChosenTool(options);

    int32_t notPlaced = 0;
    RegmarkStyle style;
    options.ToPlacementParams(style);
    ASErr result = 0;
    switch (options.action) {
        case kRegmarksAtCorners: result = PlaceCornerRegmarks(style, &notPlaced); break;
        case kRegmarksAutomatic: result = PlaceAutoRegmarks(style, options.count); break;
        default: break;
    }
    if (result == kErrNoRegmarkRoom) {
        ShowMessage(RegmarkText::kNoAutoRoom);
        return 0;
    }
    if (result != 0) {
        // One failure, one message: the host reports what a tool's double click returns.
        if (origin == RegmarkCommandOrigin::kMenu) ShowMessage(FailureText(result));
        return result;
    }
    if (notPlaced > 0) ShowMessage(RegmarkText::kNotAllPlaced);
    return 0;
}
