// Generators that draw one register mark on the "Regmark" layer. Lengths of the style are in
// artwork units already (see CutOption::ToPlacementParams).
#pragma once

#include "AIPath.h"
#include "AITypes.h"
#include "regmarks/RegmarkStyle.h"

// The Bezier handle length of a quarter circle as a share of its radius.
constexpr double kRegmarkHandleFactor = 0.552266001701355;
// Strokes of this weight or less are not painted.
constexpr double kMinVisibleStrokeWeight = 0.0001;

class RegmarkGenerator {
public:
    virtual ~RegmarkGenerator();
    // Draws the mark centred on the point; 0 or the host's error ("!Add" without a layer group).
    virtual ASErr Generate(const RegmarkStyle& style, const AIRealPoint& centre) = 0;
};

// A circle of four smooth segments.
class RoundRegmarkGenerator : public RegmarkGenerator {
public:
    ASErr Generate(const RegmarkStyle& style, const AIRealPoint& centre) override;
};

// A plus filled with the stroke colour, on a square in the fill colour when there is a fill.
class CrossRegmarkGenerator : public RegmarkGenerator {
public:
    ASErr Generate(const RegmarkStyle& style, const AIRealPoint& centre) override;
};

// For any other shape: draws nothing.
class NoneRegmarkGenerator : public RegmarkGenerator {
public:
    ASErr Generate(const RegmarkStyle& style, const AIRealPoint& centre) override;
};

// Draws one mark of the style's shape with a generator made for it.
ASErr PlaceRegmark(const RegmarkStyle& style, const AIRealPoint& centre);

// Shared by the generators.
AIPathSegment RegmarkCornerSegment(double x, double y);
ASErr NameRegmark(AIArtHandle art);
