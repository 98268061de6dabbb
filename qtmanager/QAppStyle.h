// The application style: a proxy over the native style that hands every widget marked for the
// host look over to the host-look style when it is polished, defers widgets whose look cannot be
// decided yet, and fixes a few native behaviours for the rest.
#pragma once

#include <QList>
#include <QPointer>
#include <QProxyStyle>
#include <QSet>
#include <QWidget>

namespace TQADMQtManager {

class QAppStyle : public QProxyStyle {
    Q_OBJECT

public:
    QAppStyle();
    ~QAppStyle() override;

    bool event(QEvent* event) override;
    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;

public slots:
    void RepolishUnresolvedWidgets();

private:
    QList<QPointer<QWidget>> fPendingWidgets;
    QSet<QWidget*> fPendingSet;
};

}  // namespace TQADMQtManager
