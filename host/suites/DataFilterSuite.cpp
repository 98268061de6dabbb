// AI Data Filter Suite: file filters that read or write a file in steps.
#include <cstdio>
#include <memory>
#include <set>

#include "AIDataFilter.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

// One file filter. Its path and direction are set at creation, the file is opened only when the
// filter is linked, and next records the filter linked after this one.
struct _t_AIDataFilterOpaque {
    std::string path;
    bool write = false;
    FILE* file = nullptr;
    _t_AIDataFilterOpaque* next = nullptr;
};

namespace dh {
namespace {

// Filters alive, so that a stale pointer is refused.
std::set<AIDataFilter*>& Filters() {
    static std::set<AIDataFilter*> sFilters;
    return sFilters;
}

// Each entry point checks membership here before touching a filter, so a deleted filter is refused
// instead of used.
bool Known(AIDataFilter* filter) { return filter && Filters().count(filter); }

AIErr NewFileDataFilter(const ai::FilePath& file, const char* mode, uint32_t, uint32_t, AIDataFilter** filter) {
    if (!filter || !mode) return kSPBadParameterError;
    *filter = nullptr;
    const std::string m = mode;
    // Only the exact mode strings "read" and "write" are accepted.
    if (m != "read" && m != "write") return kSPBadParameterError;
    if (Failing("NewFileDataFilter")) return kAIInjectedFailureErr;
    // Nothing is opened yet; the filter is only registered, so that later calls can find it.
    auto* f = new AIDataFilter;
    f->path = file.GetFullPath().as_UTF8();
    f->write = m == "write";
    Filters().insert(f);
    *filter = f;
    return kNoErr;
}

AIErr LinkDataFilter(AIDataFilter* prev, AIDataFilter* filter) {
    if (!Known(filter) || (prev && !Known(prev))) return kSPBadParameterError;
    if (Failing("LinkDataFilter")) return kAIInjectedFailureErr;
    // A filter must be linked before it can read or write. A failed open is logged and reported as
    // not found, and prev is then not linked to the filter.
    filter->file = std::fopen(filter->path.c_str(), filter->write ? "wb" : "rb");
    CurrentHost().Log().Write("data-filter open " + filter->path + (filter->file ? " -> 0" : " -> failed"));
    if (!filter->file) return kAINotFoundErr;
    if (prev) prev->next = filter;
    return kNoErr;
}

AIErr UnlinkDataFilter(AIDataFilter* filter, AIDataFilter** next) {
    if (!Known(filter)) return kSPBadParameterError;
    // next is read before the filter is deleted. After this call the handle is no longer known,
    // and every call made with it is refused.
    if (next) *next = filter->next;
    if (filter->file) std::fclose(filter->file);
    CurrentHost().Log().Write("data-filter close " + filter->path);
    Filters().erase(filter);
    delete filter;
    return kNoErr;
}

AIErr ReadDataFilter(AIDataFilter* filter, char* store, size_t* count) {
    if (!Known(filter) || !store || !count || !filter->file || filter->write) return kSPBadParameterError;
    if (Failing("ReadDataFilter")) {
        *count = 0;
        return kAIInjectedFailureErr;
    }
    // count carries both the size asked for and the size delivered. A short read at end of file
    // still succeeds with a smaller count; only a stream error is reported as a failure.
    const size_t wanted = *count;
    *count = std::fread(store, 1, wanted, filter->file);
    CurrentHost().Log().Write("data-filter read " + std::to_string(wanted) + " -> " + std::to_string(*count));
    return std::ferror(filter->file) ? kSPBadParameterError : kNoErr;
}

AIErr WriteDataFilter(AIDataFilter* filter, const char* store, size_t* count) {
    if (!Known(filter) || !store || !count || !filter->file || !filter->write) return kSPBadParameterError;
    *count = std::fwrite(store, 1, *count, filter->file);
    return std::ferror(filter->file) ? kSPBadParameterError : kNoErr;
}

const AIDataFilterSuite kSuite = {NewFileDataFilter, LinkDataFilter, UnlinkDataFilter, ReadDataFilter,
                                  WriteDataFilter};

}  // namespace

const void* DataFilterSuite() { return &kSuite; }

}  // namespace dh
