// AI Matching Art Suite: the selection of the current document.
#include <vector>

#include "AIMatchingArt.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

// The returned array points into a function-static vector. It stays valid only until the next call
// clears and refills it, so callers must copy what they keep. An empty selection gives a count of
// 0.
AIErr GetSelectedArt(AIArtHandle** matches, int32_t* count) {
    static std::vector<AIArtHandle> sMatches;
    if (!matches || !count) return kSPBadParameterError;
    Document* d = CurrentDoc();
    if (!d) return kAINoDocumentErr;
    if (Failing("GetSelectedArt")) return kAIInjectedFailureErr;
    sMatches.clear();
    for (Art* art : d->SelectedArt()) sMatches.push_back(ToHandle<AIArtHandle>(art));
    *matches = sMatches.data();
    *count = static_cast<int32_t>(sMatches.size());
    return kNoErr;
}

AIErr DeselectAll() {
    Document* d = CurrentDoc();
    if (!d) return kAINoDocumentErr;
    // Deselects everything through SelectAll(false), then SelectionChanged signals the new state.
    d->SelectAll(false);
    SelectionChanged();
    return kNoErr;
}

const AIMatchingArtSuite kSuite = {GetSelectedArt, DeselectAll};

}  // namespace

const void* MatchingArtSuite() { return &kSuite; }

}  // namespace dh
