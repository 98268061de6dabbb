// Keeps a value with its unit, its limits in points and the text of the field it serves in step.
#pragma once

#include <QObject>
#include <QString>

#include <boost/function.hpp>

#include "dialogs/Dimension.h"

namespace qTQADM {

// Converts between a Dimension value and its field's text through the getter and setters given to
// the constructor.
class DimensionController : public QObject {
    Q_OBJECT

public:
    typedef boost::function<QString()> TextGetter;
    typedef boost::function<void(const QString&)> TextSetter;
    typedef boost::function<double(ADMUnits)> ReferenceFunction;

    DimensionController(TextGetter getText, TextSetter setTextNow, TextSetter setText, const Dimension& initial);

    void SetValue(const Dimension& d);
    // The reference stays valid for the controller's lifetime, but its contents change with every
    // later assignment.
    const Dimension& GetValue() const { return fCurrent; }
    void SetUnits(ADMUnits units);
    int GetPrecision() const;
    // Any negative precision is stored as -1, for example -5 becomes -1; -1 is also the default.
    void SetPrecision(int precision) { fPrecision = precision < 0 ? -1 : precision; }
    // The limits are in points, whatever the current units.
    void SetMinimum(double points) { fMinimum = points; }
    double GetMinimum() const { return fMinimum; }
    void SetMaximum(double points) { fMaximum = points; }
    double GetMaximum() const { return fMaximum; }
    // Replaces any earlier reference function.
    void SetReferenceValueFunction(ReferenceFunction f) { fReferenceValue = std::move(f); }
    bool IsTextValid();
    void Step(double delta);

signals:
    void Parsed();
    void OutOfRange();

public slots:
    void Parse();
    void ParseImmediate();
    void FormatImmediate();

private:
    Dimension Clamped(const Dimension& d) const;
    void Assign(const Dimension& d, bool noText = false);
    Dimension ParseText();

    // Holds zero in point units until the constructor or SetValue assigns a value.
    Dimension fCurrent{0, kADMPointUnits};
    TextGetter fGetText;
    TextSetter fSetTextNow;
    TextSetter fSetText;
    ReferenceFunction fReferenceValue;
    double fMaximum;
    double fMinimum;
    int32_t fPrecision = -1;
};

}  // namespace qTQADM
