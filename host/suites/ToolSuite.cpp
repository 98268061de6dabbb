// AI Tool Suite: the plug-in's tools and the selected tool.
#include "AITool.h"
#include "host/HostActions.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

// Unknown handles give null, which the accessors report as kSPBadParameterError.
ToolRecord* Tool(AIToolHandle handle) { return CurrentHost().UI().FindTool(handle); }

AIErr AddTool(SPPluginRef, const char* name, const AIAddToolData* data, int32_t options, AIToolHandle* tool) {
    Host& host = CurrentHost();
    // Cleared before any check, so every failure returns a null handle.
    if (tool) *tool = nullptr;
    if (!name || !data || !tool) return kSPBadParameterError;
    if (Failing("AddTool")) return kAIInjectedFailureErr;
    // Tool names are unique; a duplicate is refused with kAINameInUseErr before any record is
    // built.
    for (const auto& t : host.UI().tools) {
        if (t->name == name) return kAINameInUseErr;
    }
    auto record = std::make_unique<ToolRecord>();
    record->name = name;
    record->title = data->title.as_UTF8();
    record->tooltip = data->tooltip.as_UTF8();
    record->options = options;
    record->sameGroupAs = data->sameGroupAs;
    record->sameToolsetAs = data->sameToolsetAs;
    record->iconType = data->iconType;
    record->normalIconId = data->normalIconResID;
    record->darkIconId = data->darkIconResID;
    // The log line records every stored field so a script can check what the plug-in registered.
    host.Log().Write("add-tool " + record->name + " tooltip=" + record->tooltip + " icons=" +
                     std::to_string(record->normalIconId) + "," + std::to_string(record->darkIconId) +
                     " kind=" + std::to_string(record->iconType) + " group=" + std::to_string(record->sameGroupAs) +
                     " toolset=" + std::to_string(record->sameToolsetAs) + " options=" + std::to_string(options));
    *tool = reinterpret_cast<AIToolHandle>(record.get());
    host.UI().tools.push_back(std::move(record));
    return kNoErr;
}

AIErr GetToolName(AIToolHandle handle, const char** name) {
    ToolRecord* t = Tool(handle);
    if (!t || !name) return kSPBadParameterError;
    *name = t->name.c_str();
    return kNoErr;
}

AIErr GetToolOptions(AIToolHandle handle, int32_t* options) {
    ToolRecord* t = Tool(handle);
    if (!t || !options) return kSPBadParameterError;
    *options = t->options;
    return kNoErr;
}

AIErr SetToolOptions(AIToolHandle handle, int32_t options) {
    ToolRecord* t = Tool(handle);
    if (!t) return kSPBadParameterError;
    t->options = options;
    return kNoErr;
}

AIErr GetSelectedTool(AIToolHandle* tool) {
    if (!tool) return kSPBadParameterError;
    *tool = reinterpret_cast<AIToolHandle>(CurrentHost().UI().selectedTool);
    return kNoErr;
}

AIErr SetSelectedTool(AIToolHandle handle) {
    ToolRecord* t = Tool(handle);
    if (!t) return kSPBadParameterError;
    Host& host = CurrentHost();
    // The selection is queued and then flushed at once, so it has run before this returns; the
    // lambda holds the host by reference and the record by pointer.
    host.Defer([&host, t] { SelectTool(host, *t); });
    host.FlushDeferred();
    return kNoErr;
}

AIErr GetToolNumberFromHandle(AIToolHandle handle, int16_t* number) {
    auto& tools = CurrentHost().UI().tools;
    // A tool's number is its index in the tools list; a null out-pointer makes even a found handle
    // fail with kSPBadParameterError.
    for (size_t i = 0; i < tools.size(); ++i) {
        if (reinterpret_cast<AIToolHandle>(tools[i].get()) == handle && number) {
            *number = static_cast<int16_t>(i);
            return kNoErr;
        }
    }
    return kSPBadParameterError;
}

AIErr GetToolHandleFromNumber(int16_t number, AIToolHandle* tool) {
    auto& tools = CurrentHost().UI().tools;
    // The number must index an existing tool: with 4 tools, 0 through 3 are valid.
    if (!tool || number < 0 || static_cast<size_t>(number) >= tools.size()) return kSPBadParameterError;
    *tool = reinterpret_cast<AIToolHandle>(tools[static_cast<size_t>(number)].get());
    return kNoErr;
}

AIErr SetToolInfoVars(AIToolHandle handle, const int32_t* infoVars) {
    ToolRecord* t = Tool(handle);
    if (!t || !infoVars) return kSPBadParameterError;
    t->infoVars.clear();
    // The old list is cleared first; reading stops at -1 or after 64 entries, so {3, 7, -1} stores
    // 3 and 7.
    for (int i = 0; i < 64 && infoVars[i] != -1; ++i) t->infoVars.push_back(infoVars[i]);
    return kNoErr;
}

AIErr SetToolInfoVarValues(const int32_t* infoVars, void** values) {
    if (!infoVars || !values) return kSPBadParameterError;
    std::string line = "tool-info";
    // Only the ids are written to the log, using the same -1 or 64-entry limit; the values array
    // is checked for null but never read.
    for (int i = 0; i < 64 && infoVars[i] != -1; ++i) line += " " + std::to_string(infoVars[i]);
    CurrentHost().Log().Write(line);
    return kNoErr;
}

AIErr SetTooltip(AIToolHandle handle, const ai::UnicodeString& tooltip) {
    ToolRecord* t = Tool(handle);
    if (!t) return kSPBadParameterError;
    t->tooltip = tooltip.as_UTF8();
    return kNoErr;
}

AIErr GetToolHandleFromName(const char* name, AIToolHandle* tool) {
    if (!tool) return kSPBadParameterError;
    *tool = nullptr;
    if (!name) return kSPBadParameterError;
    for (const auto& t : CurrentHost().UI().tools) {
        if (t->name == name) {
            *tool = reinterpret_cast<AIToolHandle>(t.get());
            return kNoErr;
        }
    }
    // An absent name gets kAINotFoundErr, which is distinct from the bad-parameter errors.
    return kAINotFoundErr;
}

// The token is the host itself; the log shows that each one given is handed back.
AIErr AcquireToolSelectionToken(void** token) {
    if (!token) return kSPBadParameterError;
    *token = nullptr;
    if (Failing("AcquireToolSelectionToken")) return kAIInjectedFailureErr;
    *token = &CurrentHost();
    CurrentHost().Log().Write("tool-token acquire");
    return kNoErr;
}

AIErr ReleaseToolSelectionToken(void* token) {
    // Only the current host's address is accepted; the log shows each acquire paired with its
    // release.
    if (token != &CurrentHost()) return kSPBadParameterError;
    CurrentHost().Log().Write("tool-token release");
    return kNoErr;
}

const AIToolSuite kSuite = {AddTool,         GetToolName,           GetToolOptions,          SetToolOptions,
                            GetSelectedTool, SetSelectedTool,       GetToolNumberFromHandle, GetToolHandleFromNumber,
                            SetToolInfoVars, SetToolInfoVarValues,  SetTooltip,              GetToolHandleFromName,
                            AcquireToolSelectionToken, ReleaseToolSelectionToken};

}  // namespace

const void* ToolSuite() { return &kSuite; }

}  // namespace dh
