// The former dialog manager's font codes, colour codes, cursor ids and rectangles in Qt terms.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include "dialogs/TQADM_Types.h"

class QWidget;

namespace qTQADM {

// Right and bottom exclusive to Qt's inclusive QRect, and back.
QRect ADMRectToQRect(const ADMRect& rect);
ADMRect QRectToADMRect(const QRect& rect);

// Changes the font in place: codes 1 to 13 set size, weight, style (and family); any other code
// gives the application font.
void GetADMFont(int fontCode, QFont& font);

// The colour of a colour code for the widget (254 leaves the colour as it was).
void ResolveADMColor(int code, QColor& color, const QWidget* widget);

Qt::CursorShape ADMCursorToQtCursorShape(int cursorId);

}  // namespace qTQADM
