// Generators that draw one register mark on the "Regmark" layer. Lengths of the style are in
// artwork units already (see CutOption::ToPlacementParams).
#pragma once

#include <vector>

#include "AIPath.h"
#include "AITypes.h"
#include "regmarks/RegmarkStyle.h"

// The Bezier handle length of a quarter circle as a share of its radius.
constexpr double kRegmarkHandleFactor = 0.552266001701355;
// Strokes of this weight or less are not painted.
constexpr double kMinVisibleStrokeWeight = 0.0001;

class RegmarkGenerator {
public:
    // parent: the "Regmark" layer's art group when the caller has it; null: each mark looks it up.
    explicit RegmarkGenerator(AIArtHandle parent = nullptr) : fParent(parent) {}
    virtual ~RegmarkGenerator();
    // Draws the mark centred on the point; 0 or the host's error ("!Add" without a layer group). A
    // mark that fails part way is removed again.
    virtual ASErr Generate(const RegmarkStyle& style, const AIRealPoint& centre) = 0;

protected:
    // The group the mark goes into; null when it cannot be had.
    AIArtHandle Parent() const;

private:
    AIArtHandle fParent;
};

// A circle of four smooth segments.
class RoundRegmarkGenerator : public RegmarkGenerator {
public:
    using RegmarkGenerator::RegmarkGenerator;
    ASErr Generate(const RegmarkStyle& style, const AIRealPoint& centre) override;
};

// A plus filled with the stroke colour, on a square in the fill colour when there is a fill.
class CrossRegmarkGenerator : public RegmarkGenerator {
public:
    using RegmarkGenerator::RegmarkGenerator;
    ASErr Generate(const RegmarkStyle& style, const AIRealPoint& centre) override;
};

// For any other shape: draws nothing.
class NoneRegmarkGenerator : public RegmarkGenerator {
public:
    ASErr Generate(const RegmarkStyle& style, const AIRealPoint& centre) override;
};

// Draws one mark of the style's shape with a generator made for it.
ASErr PlaceRegmark(const RegmarkStyle& style, const AIRealPoint& centre);
// Draws a mark at each centre in order with one generator that finds the "Regmark" layer once; the
// first error stops the run (marks drawn so far stay; a "Regmark" layer made by the call goes again).
ASErr PlaceRegmarks(const RegmarkStyle& style, const std::vector<AIRealPoint>& centres);
// The same into the given group.
ASErr PlaceRegmarksIn(AIArtHandle parent, const RegmarkStyle& style, const std::vector<AIRealPoint>& centres);

// Shared by the generators.
AIPathSegment RegmarkCornerSegment(double x, double y);
ASErr NameRegmark(AIArtHandle art);
// A mark that could not be finished is not left half made: on an error the art goes again. Returns
// the error.
ASErr DisposeOnError(AIArtHandle art, ASErr error);
