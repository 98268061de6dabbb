// The drawing context handed to every Draw hook: the former dialog manager's colour codes and
// rectangles over a QPainter made on first use, and a default painter for the standard look.
#pragma once

#include <QRect>

#include "dialogs/TQADM_Types.h"

class QColor;
class QPainter;
class QPaintEvent;
class QWidget;

struct AIRGBColor;

namespace qTQADM {

class IADMDrawer {
public:
    class DefaultPainter {
    public:
        virtual ~DefaultPainter() = default;
        virtual void Paint(QPainter* painter) = 0;
    };
    // The standard look of an item class; specialised per item class.
    template <typename ItemClass>
    class ItemDefaultPainter;

    enum State : int32_t { kNormal = 0, kSelected = 1, kDisabled = 3 };

    IADMDrawer(QWidget* widget, DefaultPainter* defaultPainter);
    IADMDrawer(QWidget* widget, QPainter* painter, const QRect& bounds, DefaultPainter* defaultPainter);
    IADMDrawer(QWidget* widget, const QRect& bounds, DefaultPainter* defaultPainter);
    IADMDrawer(const IADMDrawer& other);
    IADMDrawer& operator=(const IADMDrawer&) = delete;
    ~IADMDrawer();

    void GetBoundsRect(ADMRect& rect);
    void GetBoundsRect2(ADMRect& rect) { GetBoundsRect(rect); }
    void SetADMColor(int code);
    void SetRGBColor(uint16_t red, uint16_t green, uint16_t blue);
    void DrawLine(const ADMPoint& a, const ADMPoint& b);
    void DrawRect(const ADMRect& rect);
    void FillRect(const ADMRect& rect);
    void DrawText(const char* text, const ADMRect& rect);
    void DrawDefault();
    // Selected when the style state is enabled and selected, disabled when not enabled.
    void SetState(int styleStateBits);
    int32_t GetState() const { return fState; }
    QPainter* GetPainter();
    QWidget* GetWidget() const { return fWidget; }

private:
    void Init();
    QColor& PenColor();
    void ApplyPen();

    bool fOwnsPainter;
    QWidget* fWidget;
    QPainter* fPainter;
    DefaultPainter* fDefaultPainter;
    QColor* fPenColor = nullptr;
    ADMRect fBounds{-9999, 0, 0, 0};
    int32_t fState = kNormal;
};

}  // namespace qTQADM
