// The two register-mark tools: each click places one mark of the stored options with the tool's
// own paint at the cursor.
#pragma once

#include "AIColor.h"
#include "AITypes.h"
#include "wrapper/HXW_AITool.h"

class CutTool : public HXW_AITool {
public:
    static constexpr int32_t kRoundCursor = 16221;
    static constexpr int32_t kCrossCursor = 16223;
    static constexpr int32_t kPreciseCursor = 16224;

    // Registers the host tool with the name as its name and tooltip key, options 1 and the icon.
    CutTool(HXW_AIPlugin* plugin, const char* name, int32_t iconId, AIAddToolData* toolData, int32_t shape);
    ~CutTool() override;

    // A double click on the tool: the register-marks command, when a document is open.
    ASErr EditOptions(AIToolMessage* message) override;
    ASErr TrackCursor(AIToolMessage* message) override;
    ASErr MouseDown(AIToolMessage* message) override;
    ASErr MouseDrag(AIToolMessage* message) override;
    ASErr MouseUp(AIToolMessage* message) override;
    ASErr Select(AIToolMessage* message) override;

    // Black fill and no stroke, for both tools.
    void ResetDefaultPaint();

    int32_t GetShape() const { return fShape; }
    const AIColor& GetFillColor() const { return fFillColor; }
    const AIColor& GetStrokeColor() const { return fStrokeColor; }
    const AIRealPoint& GetCursorOffset() const { return fCursorOffset; }

private:
    friend void SetMarkPaint(CutTool* tool, const AIColor& fill, const AIColor& stroke);

    int32_t fShape;
    AIColor fFillColor;
    AIColor fStrokeColor;
    AIRealPoint fCursorOffset{0, 0};  // screen units, set while the cursor is tracked
};

void SetMarkPaint(CutTool* tool, const AIColor& fill, const AIColor& stroke);

// The "SelectedTool" preference: the index of the tool last used (0 round, 1 cross).
void StoreSelectedTool(int32_t shape);
// The stored index; -1 when absent or not a tool's index.
int32_t ReadSelectedTool();
