#include "regmarks/RegmarkGenerator.h"

#include <memory>

#include "AIArt.h"
#include "regmarks/RegmarkLayer.h"
#include "wrapper/HXW_Suites.h"

RegmarkGenerator::~RegmarkGenerator() = default;

ASErr NoneRegmarkGenerator::Generate(const RegmarkStyle&, const AIRealPoint&) { return 0; }

ASErr PlaceRegmark(const RegmarkStyle& style, const AIRealPoint& centre) {
    std::shared_ptr<RegmarkGenerator> generator;
    switch (style.shape) {
    case kRegmarkRound: generator = std::make_shared<RoundRegmarkGenerator>(); break;
    case kRegmarkCross: generator = std::make_shared<CrossRegmarkGenerator>(); break;
    default: generator = std::make_shared<NoneRegmarkGenerator>(); break;
    }
    return generator->Generate(style, centre);
}

AIPathSegment RegmarkCornerSegment(double x, double y) {
    const AIRealPoint p{x, y};
    return AIPathSegment{p, p, p, true};
}

ASErr NameRegmark(AIArtHandle art) {
    static const ai::UnicodeString sName(kRegmarkArtName);
    return sAIArt->SetArtName(art, sName);
}
