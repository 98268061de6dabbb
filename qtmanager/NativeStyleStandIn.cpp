/*
 * A Fusion proxy style whose only change is the push-button focus hint; every other hint, metric
 * and drawing comes from Fusion.
 */
#include "qtmanager/NativeStyleStandIn.h"

#include <QStyleFactory>

namespace TQADMQtManager {

NativeStyleStandIn::NativeStyleStandIn() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

NativeStyleStandIn::~NativeStyleStandIn() = default;

int NativeStyleStandIn::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                  QStyleHintReturn* returnData) const {
    // TabFocus without ClickFocus, so clicking a button does not give it focus.
    if (hint == SH_Button_FocusPolicy) return Qt::TabFocus;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace TQADMQtManager
