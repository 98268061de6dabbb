// Measurement units of the dialog layer and a value with its unit: formatting through the host's
// number conversion and parsing through its text conversion.
#pragma once

#include <QString>

#include <cstdint>

namespace qTQADM {

typedef int32_t ADMUnits;
enum : ADMUnits {
    kADMNoUnits = 0,
    kADMPointUnits = 1,
    kADMInchUnits = 2,
    kADMMillimeterUnits = 3,
    kADMCentimeterUnits = 4,
    kADMPicaUnits = 5,
    kADMPercentUnits = 6,
    kADMDegreeUnits = 7,
    kADMQUnits = 8,
    kADMPixelUnits = 10,
    kADMFeetUnits = 13,
    kADMMeterUnits = 14,
    kADMYardUnits = 15,
    kADMFeetUnits2 = 16,
    kADMParseFailed = -99,
};

double PointsPerUnit(ADMUnits units);
int AutomaticPrecision(ADMUnits units);

struct Dimension {
    double value = 0;
    ADMUnits units = kADMPointUnits;

    double ToPoints() const { return value * PointsPerUnit(units); }
    Dimension ConvertTo(ADMUnits target) const;
};

QString GetUnitSuffix(ADMUnits units, bool* blank);
QString FormatNumber(int precision, double value);
QString TrimNumber(const QString& text);
QString FormatDimension(const Dimension& dimension, int precision);
// The units come back as kADMParseFailed (value 0) when the text does not parse.
Dimension ParseDimension(const QString& text, ADMUnits units, double reference);

}  // namespace qTQADM
