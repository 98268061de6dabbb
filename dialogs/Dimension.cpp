#include "dialogs/Dimension.h"

#include <cmath>
#include <limits>

#include "AIUser.h"
#include "wrapper/HXW_HostVersion.h"
#include "wrapper/HXW_Suites.h"

namespace qTQADM {

namespace {

// Points per unit for codes 2 to 16; every other code has the factor 1.
constexpr double kPointsPerUnit[15] = {
    72.0,               // 2 inches
    2.834645669291339,  // 3 millimetres
    28.346456692913385, // 4 centimetres
    12.0,               // 5 picas
    1.0,                // 6 percent
    1.0,                // 7 degrees
    0.7086614173228347, // 8 H
    1.0,                // 9
    1.0,                // 10 pixels
    1.0,                // 11
    1.0,                // 12
    864.0,              // 13 feet
    2834.645669291339,  // 14 metres
    2592.0,             // 15 yards
    864.0,              // 16 feet
};

}  // namespace

double PointsPerUnit(ADMUnits units) { return units >= 2 && units <= 16 ? kPointsPerUnit[units - 2] : 1.0; }

int AutomaticPrecision(ADMUnits units) {
    switch (units) {
        case kADMInchUnits:
        case kADMCentimeterUnits:
            return 4;
        case kADMPercentUnits:
        case kADMDegreeUnits:
            return 2;
        default:
            return 3;
    }
}

Dimension Dimension::ConvertTo(ADMUnits target) const {
    if (target != units && units != kADMNoUnits) return {value * PointsPerUnit(units) / PointsPerUnit(target), target};
    return {value, target};
}

QString GetUnitSuffix(ADMUnits units, bool* blank) {
    QString suffix;
    bool withBlank = true;
    switch (units) {
        case kADMPointUnits: suffix = QStringLiteral("pt"); break;
        case kADMInchUnits: suffix = QStringLiteral("in"); break;
        case kADMMillimeterUnits: suffix = QStringLiteral("mm"); break;
        case kADMCentimeterUnits: suffix = QStringLiteral("cm"); break;
        case kADMPicaUnits: suffix = QStringLiteral("pc"); break;
        case kADMPercentUnits: suffix = QStringLiteral("%"); withBlank = false; break;
        case kADMDegreeUnits: suffix = QString(QChar(0x00B0)); withBlank = false; break;
        case kADMQUnits: suffix = QStringLiteral("H"); break;
        case kADMPixelUnits: suffix = QStringLiteral("px"); break;
        case kADMFeetUnits:
        case kADMFeetUnits2: suffix = QStringLiteral("ft"); break;
        case kADMMeterUnits: suffix = QStringLiteral("m"); break;
        case kADMYardUnits: suffix = QStringLiteral("yd"); break;
        default: withBlank = false; break;
    }
    if (blank) *blank = withBlank;
    return suffix;
}

QString FormatNumber(int p, double v) {
    if (p < 0) p = 0;
    if (p > 15) p = 15;
    if (!std::isfinite(v)) v = 0;
    if (std::fabs(v) < std::pow(10.0, -p - 1)) v = 0;
    if (v > 0) {
        const double scaled = v * std::pow(10.0, p) + 0.5000001192092896;
        // Beyond the 64-bit range the value is already integral at this precision.
        if (scaled < 9.2e18) v = static_cast<double>(static_cast<int64_t>(scaled)) / std::pow(10.0, p);
    }
    char text[400] = {};
    if (!sAIUser || !sAIUser->NumberToText ||
        sAIUser->NumberToText(static_cast<int16_t>(p), text, static_cast<int32_t>(sizeof(text)), 1, v) != 0) {
        // Without the host's conversion the plain C form stands in.
        return QString::number(v, 'f', p);
    }
    return QString::fromUtf8(text);
}

QString TrimNumber(const QString& text) {
    // A negative number that shows as zero is zero ("-0" and "-0.000" alike).
    if (text == QLatin1String("-0")) return QStringLiteral("0");
    if (!text.contains(QLatin1Char('.'))) return text;
    QString s = text;
    while (s.size() > 1 && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.')))) {
        const bool dot = s.endsWith(QLatin1Char('.'));
        s.chop(1);
        if (dot) break;
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

namespace {

// Picas and points ("3p6"). The points are rounded to the precision before they are written, and a
// rounding that reaches 12 points carries into the picas (3.99999 pc is 4p0); a negative value keeps
// its sign even when it is less than one pica (-0.5 pc is -0p6).
QString FormatPicas(double value, int precision) {
    if (!std::isfinite(value)) value = 0;
    if (precision < 0) precision = 0;
    if (precision > 15) precision = 15;
    const bool negative = value < 0;
    double picas = 0;
    double points = std::modf(std::fabs(value), &picas) * 12;
    const double scale = std::pow(10.0, precision);
    const double scaled = points * scale + 0.5000001192092896;
    const double rounded = scaled < 9.2e18 ? static_cast<double>(static_cast<int64_t>(scaled)) / scale : points;
    if (rounded >= 12) {
        picas += 1;
        points = 0;
    } else {
        points = rounded;
    }
    if (points < std::pow(10.0, -precision - 1)) points = 0;
    const bool shownNegative = negative && (picas > 0 || points > 0);
    const QString text = FormatNumber(0, picas) + QLatin1Char('p') + TrimNumber(FormatNumber(precision, points));
    return shownNegative ? QLatin1Char('-') + text : text;
}

}  // namespace

QString FormatDimension(const Dimension& d, int precision) {
    if (precision == -1) precision = AutomaticPrecision(d.units);
    if (d.units == kADMPicaUnits) return FormatPicas(d.value, precision);
    bool blank = false;
    const QString suffix = GetUnitSuffix(d.units, &blank);
    QString text = TrimNumber(FormatNumber(precision, d.value));
    if (blank) text += QLatin1Char(' ');
    return text + suffix;
}

namespace {

// Text that is only a number, with no unit of its own.
bool IsBareNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    for (const QChar c : t) {
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+'))) return false;
    }
    return true;
}

}  // namespace

Dimension ParseDimension(const QString& text, ADMUnits units, double reference) {
    int32_t hostUnits = units;
    double divisor = 1.0;
    QString hostText = text;
    if (HXW_HostVersion() == 24) {
        // Host 24 has no feet, metres or yards: the field asks in inches or centimetres and divides.
        // A bare number is the field's own unit, so it goes with the field's suffix, and the
        // reference goes in the units the host is asked in.
        if (units == kADMFeetUnits || units == kADMFeetUnits2) {
            hostUnits = kADMInchUnits;
            divisor = 12.0;
        } else if (units == kADMMeterUnits) {
            hostUnits = kADMCentimeterUnits;
            divisor = 100.0;
        } else if (units == kADMYardUnits) {
            hostUnits = kADMInchUnits;
            divisor = 36.0;
        }
        if (divisor != 1.0) {
            reference *= divisor;
            if (IsBareNumber(text)) hostText = text.trimmed() + QLatin1Char(' ') + GetUnitSuffix(units, nullptr);
        }
    } else if (units == kADMFeetUnits || units == kADMFeetUnits2) {
        hostUnits = 12;
    } else if (units == kADMMeterUnits) {
        hostUnits = 15;
    } else if (units == kADMYardUnits) {
        hostUnits = 16;
    }
    const AIUserNumberParameters parameters{hostUnits, -999999.0, 1000000.0, reference, 4};
    if (!sAIUser || !sAIUser->TextToNumber) return {0, kADMParseFailed};
    AIBoolean failed = false;
    double value = 0;
    const QByteArray utf8 = hostText.toUtf8();
    if (sAIUser->TextToNumber(utf8.constData(), &parameters, &failed, &value) != 0 || failed ||
        !std::isfinite(value)) {
        return {0, kADMParseFailed};
    }
    return {value / divisor, units};
}

}  // namespace qTQADM
