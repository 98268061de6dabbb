// AI Path Suite: segments and the closed flag of paths.
#include "AIPath.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

// Only plain paths qualify; compound paths, other art and handles not live in the current document
// give null.
Art* P(AIArtHandle handle) {
    Art* art = Live<Art>(handle);
    return art && art->type == kPathArt ? art : nullptr;
}

AIErr GetPathSegmentCount(AIArtHandle handle, int16_t* count) {
    Art* path = P(handle);
    if (!path || !count) return kSPBadParameterError;
    *count = static_cast<int16_t>(path->segments.size());
    return kNoErr;
}

AIErr SetPathSegmentCount(AIArtHandle handle, int16_t count) {
    Art* path = P(handle);
    if (!path || count < 0) return kSPBadParameterError;
    // Growing appends value-initialised segments; shrinking drops segments from the end.
    path->segments.resize(static_cast<size_t>(count), AIPathSegment{});
    CurrentDoc()->Changed(path);
    ArtPropertiesChanged();
    return kNoErr;
}

AIErr GetPathSegments(AIArtHandle handle, int16_t first, int16_t count, AIPathSegment* segments) {
    Art* path = P(handle);
    // The sum is taken in size_t, so first+count cannot overflow int16_t. With 4 segments, first 2
    // and count 3 end at 5 and are refused.
    if (!path || !segments || first < 0 || count < 0 ||
        static_cast<size_t>(first) + static_cast<size_t>(count) > path->segments.size()) {
        return kSPBadParameterError;
    }
    for (int16_t i = 0; i < count; ++i) segments[i] = path->segments[static_cast<size_t>(first + i)];
    return kNoErr;
}

AIErr SetPathSegments(AIArtHandle handle, int16_t first, int16_t count, const AIPathSegment* segments) {
    Art* path = P(handle);
    // first may equal the current count, which appends; a start past the end, which would leave a
    // gap, is refused.
    if (!path || !segments || first < 0 || count < 0 || static_cast<size_t>(first) > path->segments.size()) {
        return kSPBadParameterError;
    }
    if (Failing("SetPathSegments")) return kAIInjectedFailureErr;
    const size_t end = static_cast<size_t>(first) + static_cast<size_t>(count);
    // 32767 is the largest int16_t, the type the segment count is reported in. For example, first
    // 32760 with count 10 ends at 32770 and is refused.
    if (end > 32767) return kSPBadParameterError;
    // The path grows before the copy so every written index exists.
    if (end > path->segments.size()) path->segments.resize(end);
    for (int16_t i = 0; i < count; ++i) path->segments[static_cast<size_t>(first + i)] = segments[i];
    CurrentDoc()->Changed(path);
    ArtPropertiesChanged();
    return kNoErr;
}

AIErr GetPathClosed(AIArtHandle handle, AIBoolean* closed) {
    Art* path = P(handle);
    if (!path || !closed) return kSPBadParameterError;
    *closed = path->closed;
    return kNoErr;
}

AIErr SetPathClosed(AIArtHandle handle, AIBoolean closed) {
    Art* path = P(handle);
    if (!path) return kSPBadParameterError;
    if (Failing("SetPathClosed")) return kAIInjectedFailureErr;
    // Any nonzero value becomes true.
    path->closed = closed != 0;
    CurrentDoc()->Changed(path);
    ArtPropertiesChanged();
    return kNoErr;
}

const AIPathSuite kSuite = {GetPathSegmentCount, SetPathSegmentCount, GetPathSegments,
                            SetPathSegments,     GetPathClosed,       SetPathClosed};

}  // namespace

const void* PathSuite() { return &kSuite; }

}  // namespace dh
