// What stands in for the host platform's native style where that style does not exist: Fusion,
// answering as the native style where the host's behaviour depends on it.
#pragma once

#include <QProxyStyle>

namespace TQADMQtManager {

class NativeStyleStandIn : public QProxyStyle {
    Q_OBJECT

public:
    NativeStyleStandIn();
    ~NativeStyleStandIn() override;

    // Push buttons take the focus by Tab only, not by a click (they are then of the kind whose
    // keys go on to the host's keyboard handlers).
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace TQADMQtManager
