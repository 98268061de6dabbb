/*
 * Translates the dialog layer's rectangles, font codes, colour codes and cursor ids into Qt
 * values. Rectangles switch between an exclusive right and bottom edge and Qt's inclusive one.
 * Font codes index a fixed table of pixel size, weight, italic and monospace. Colour codes become
 * palette roles picked from the widget's own roles and class, or a few computed colours, or else a
 * packed RGB value, all read from the widget's palette or the application's when there is no
 * widget.
 */
#include "dialogs/ADMFonts.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>

#include "qtmanager/QtManager.h"

namespace qTQADM {

// Example: {0, 0, 10, 5} becomes the QRect from (0, 0) to (9, 4), 10 wide and 5 high, and
// QRectToADMRect adds the 1 back so a round trip keeps the rectangle.
QRect ADMRectToQRect(const ADMRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

ADMRect QRectToADMRect(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

void GetADMFont(int fontCode, QFont& font) {
    struct Row {
        int pixels;
        int weight;
        bool italic;
        bool mono;
    };
    // Row i serves code i + 1, so code 5 is 12 pixels, weight 75, upright and proportional, and
    // code 13 is 11 pixels.
    static const Row kRows[] = {
        {12, 50, false, false}, {10, 50, false, false}, {12, 50, true, false}, {10, 50, true, false},
        {12, 75, false, false}, {10, 75, false, false}, {12, 75, true, false}, {10, 75, true, false},
        {12, 50, false, true},  {12, 50, true, true},   {12, 75, false, true}, {12, 75, true, true},
        {11, 50, false, false},
    };
    // An unknown code replaces the whole font, while a known one only changes the listed
    // properties and keeps the caller's family unless the row is monospaced.
    if (fontCode < 1 || fontCode > 13) {
        font = QApplication::font();
        return;
    }
    const Row& row = kRows[fontCode - 1];
    font.setPixelSize(row.pixels);
    font.setWeight(row.weight);
    font.setItalic(row.italic);
    if (row.mono) font.setFamily(QStringLiteral("Menlo,Monaco"));
}

namespace {

bool IsEditorClass(const QWidget* w) {
    return w->inherits("QLineEdit") || w->inherits("QTextEdit") || w->inherits("QPlainTextEdit") ||
           w->inherits("QAbstractSpinBox") || w->inherits("QAbstractItemView");
}

// A widget "has" a role when it was set explicitly (Qt answers the default otherwise).
QPalette::ColorRole RoleOf(int code, const QWidget* w) {
    // Only codes 0 and 1 read the widget, so these two checks give them fixed roles when there is
    // none; every other code is answered without touching it.
    if (!w && code == 0) return QPalette::WindowText;
    if (!w && code == 1) return QPalette::Window;
    switch (code) {
        case 0:
            // A palette set on the widget with its own foreground role wins; otherwise widgets
            // painted on Base and the editor classes take Text.
            if (w->testAttribute(Qt::WA_SetPalette) && w->foregroundRole() != QPalette::WindowText &&
                w->foregroundRole() != QPalette::NoRole) {
                return w->foregroundRole();
            }
            if (w->backgroundRole() == QPalette::Base || IsEditorClass(w)) return QPalette::Text;
            return QPalette::WindowText;
        case 1:
            // Any background role other than Window is taken as it is; otherwise editors get Base.
            if (w->backgroundRole() != QPalette::NoRole && w->backgroundRole() != QPalette::Window) {
                return w->backgroundRole();
            }
            return IsEditorClass(w) ? QPalette::Base : QPalette::Window;
        case 2:
            return QPalette::Highlight;
        case 3:
            return QPalette::HighlightedText;
        case 4:
            return QPalette::Light;
        case 5:
        case 13:
            return QPalette::Window;
        case 6:
            return QPalette::Shadow;
        case 14:
        case 15:
            return QPalette::WindowText;
        case 111:
            return QPalette::Link;
        default:
            return QPalette::NoRole;
    }
}

}  // namespace

void ResolveADMColor(int code, QColor& color, const QWidget* widget) {
    const QPalette palette = widget ? widget->palette() : QApplication::palette();
    // The Inactive group is never used: a widget with WA_Disabled reads Disabled, and everything
    // else reads Active.
    const QPalette::ColorGroup group =
        widget && widget->testAttribute(Qt::WA_Disabled) ? QPalette::Disabled : QPalette::Active;
    switch (code) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 13: case 14: case 15: case 111: {
            color = palette.brush(group, RoleOf(code, widget)).color();
            break;
        }
        case 7:
            // Code 7 is read from the Disabled group even for an enabled widget.
            color = palette.color(QPalette::Disabled, QPalette::WindowText);
            break;
        // Derived from the lightness l of the code 0 colour: black text (l = 0) gives (0.5, 0, 0),
        // and white text (l = 1) gives (1, 0.5, 0.5).
        case 16: {
            QColor base;
            ResolveADMColor(0, base, widget);
            const double l = base.lightnessF();
            color = QColor::fromRgbF(std::min(0.5 + l, 1.0), std::max(l - 0.5, 0.0), std::max(l - 0.5, 0.0));
            break;
        }
        case 112:
            color = TQADMQtManager::QtManager::GetControlColor(widget, TQADMQtManager::QtManager::kControlFrameColor,
                                                                widget ? widget->isEnabled() : true);
            break;
        case 254:
            // The caller's colour is kept, though the alpha rule at the end still applies to it.
            break;
        default: {
            // The top byte is red, the next green, the next blue; the low byte is ignored and
            // alpha is 255, so 0x336699FF gives (0x33, 0x66, 0x99).
            const uint32_t packed = static_cast<uint32_t>(code);
            color = QColor(static_cast<int>(packed >> 24), static_cast<int>((packed >> 16) & 255),
                           static_cast<int>((packed >> 8) & 255), 255);
            break;
        }
    }
    // Widgets inheriting QGLWidget get full opacity whatever the code.
    if (widget && widget->inherits("QGLWidget")) color.setAlpha(255);
}

// Only ids -7 to -4 have their own shapes; any other id gives UpArrowCursor.
Qt::CursorShape ADMCursorToQtCursorShape(int cursorId) {
    switch (cursorId) {
        case -7:
            return Qt::SizeHorCursor;
        case -6:
            return Qt::ClosedHandCursor;
        case -5:
            return Qt::PointingHandCursor;
        case -4:
            return Qt::ArrowCursor;
        default:
            return Qt::UpArrowCursor;
    }
}

}  // namespace qTQADM
