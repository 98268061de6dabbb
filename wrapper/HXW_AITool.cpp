#include "wrapper/HXW_AITool.h"

#include "wrapper/HXW_AIPlugin.h"

HXW_AITool::~HXW_AITool() { fPlugin->RemoveTool(this); }

ASErr HXW_AITool::EditOptions(AIToolMessage*) { return 0; }
ASErr HXW_AITool::TrackCursor(AIToolMessage*) { return 0; }
ASErr HXW_AITool::MouseDown(AIToolMessage*) { return 0; }
ASErr HXW_AITool::MouseDrag(AIToolMessage*) { return 0; }
ASErr HXW_AITool::MouseUp(AIToolMessage*) { return 0; }
ASErr HXW_AITool::Select(AIToolMessage*) { return 0; }
ASErr HXW_AITool::Deselect(AIToolMessage*) { return 0; }
ASErr HXW_AITool::Reselect(AIToolMessage*) { return 0; }
