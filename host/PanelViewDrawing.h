// A panel's view draws only while the panel is on screen, as the window system draws the views of a
// window only once that window is shown: the Qt widget a plug-in attaches to a hidden panel keeps its
// updates off until the panel appears, and gets them back (and is drawn whole) when it does.
#pragma once

namespace dh {

struct PanelRecord;

// From now on, for the current application: a widget attached to a hidden panel is shown without
// being drawn. Called when a plug-in asks for a panel's view, which it does before attaching its
// widget; once per application.
void KeepHiddenPanelViewsFromDrawing();

// The panel was shown or hidden (after the plug-in was told): its widget draws from now on, or stops.
void PanelViewVisibilityChanged(const PanelRecord& panel);

}  // namespace dh
