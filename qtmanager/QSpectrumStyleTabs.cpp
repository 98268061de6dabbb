// The host look's tabs: a tab bar reads as a segmented control (each tab a segment joined to its
// neighbours, the selected one checked), and a tab widget's frame is a group-box frame running
// through the middle of its tab bar.
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

#include "qtmanager/QSpectrumMetrics.h"
#include "qtmanager/QSpectrumStyle.h"

namespace TQADMQtManager {
namespace {

// The joined-edge flags of DrawMultiButtonFrame.
constexpr int kJoinedLeft = 1;
constexpr int kJoinedRight = 2;
// How far a document-mode tab reaches down.
constexpr int kDocumentModeTabExtra = 3;

bool InDocumentMode(const QWidget* widget) {
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) return tabs->documentMode();
    if (const auto* bar = qobject_cast<const QTabBar*>(widget)) return bar->documentMode();
    return false;
}

}  // namespace

void QSpectrumStyle::DrawTabShape(const QStyleOption* option, QPainter* painter) const {
    const auto* source = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (!source) return;
    QStyleOptionTab tab(*source);
    int joined = 0;
    switch (tab.position) {
        case QStyleOptionTab::Beginning:
            joined = kJoinedRight;
            tab.rect.setRight(tab.rect.right() + 1);  // the border falls under the next tab's
            break;
        case QStyleOptionTab::Middle:
            joined = kJoinedLeft | kJoinedRight;
            tab.rect.setRight(tab.rect.right() + 1);
            break;
        case QStyleOptionTab::End: joined = kJoinedLeft; break;
        default: break;
    }
    if (tab.documentMode) tab.rect.setBottom(tab.rect.bottom() + kDocumentModeTabExtra);
    if (tab.state & State_Selected) {
        tab.state &= ~(State_MouseOver | State_HasFocus | State_Sunken | State_On);
        tab.state |= State_On;
    }
    painter->save();
    painter->setClipRect(source->rect, Qt::IntersectClip);
    DrawMultiButtonFrame(tab.rect, &tab, painter, nullptr, joined);
    painter->restore();
}

// The common label, in a rect widened over the edges the tab shares with its neighbours.
void QSpectrumStyle::DrawTabLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* source = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (!source) return;
    QStyleOptionTab tab(*source);
    switch (tab.position) {
        case QStyleOptionTab::Beginning: tab.rect.setRight(tab.rect.right() + 2); break;
        case QStyleOptionTab::Middle: tab.rect.adjust(-1, 0, 2, 0); break;
        case QStyleOptionTab::End: tab.rect.setLeft(tab.rect.left() - 1); break;
        default: break;
    }
    if (tab.documentMode) tab.rect.setBottom(tab.rect.bottom() + kDocumentModeTabExtra);
    QCommonStyle::drawControl(CE_TabBarTabLabel, &tab, painter, widget);
}

void QSpectrumStyle::DrawTabWidgetFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* tabs = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
    if (!tabs) return;
    QStyleOptionFrame frame;
    frame.state = tabs->state;
    frame.direction = tabs->direction;
    frame.rect = tabs->rect;
    frame.fontMetrics = tabs->fontMetrics;
    frame.palette = tabs->palette;
    frame.styleObject = tabs->styleObject;
    frame.lineWidth = tabs->lineWidth;
    frame.midLineWidth = tabs->midLineWidth;
    // The frame runs through the middle of the tab bar; in document mode just below its top.
    const int down = InDocumentMode(widget)
                         ? 1
                         : QSpectrumStyle::pixelMetric(PM_TabBarBaseOverlap, tabs, widget) - tabs->tabBarSize.height() / 2;
    frame.rect.setTop(frame.rect.top() + down);
    DrawGroupBoxFramePrimitive(&frame, painter);
}

}  // namespace TQADMQtManager
