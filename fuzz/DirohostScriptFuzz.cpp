// dirohost scripts: any text runs to its end, each failing line reported, against a plug-in that
// answers everything; the document it leaves saves and loads back to the same text. Lines that
// would touch files (open, save, export, panel-grab, dialog-grab) are left out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "host/Host.h"
#include "host/Script.h"
#include "host/document/DocumentJson.h"

namespace {

ASErr QuietPlugin(const char*, const char*, void*) { return 0; }

// The script without the lines that name files.
std::string WithoutFileCommands(const std::string& text, size_t* lines) {
    static const std::set<std::string> kFileCommands = {"open", "save", "export", "panel-grab", "dialog-grab"};
    std::istringstream in(text);
    std::string line, kept;
    *lines = 0;
    while (std::getline(in, line)) {
        ++*lines;
        try {
            const auto words = dh::SplitScriptLine(line);
            if (!words.empty() && kFileCommands.count(words[0])) {
                kept += "\n";
                continue;
            }
        } catch (const dh::ScriptError&) {
        }
        kept += line + "\n";
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t lines = 0;
    std::istringstream script(WithoutFileCommands(std::string(reinterpret_cast<const char*>(data), size), &lines));
    dh::HostOptions options;
    options.pluginBundle = "/opt/bundles/fuzz.aip";
    auto host = std::make_unique<dh::Host>(options);
    host->UseEntryPoint(QuietPlugin);
    if (host->Startup() != 0) std::abort();
    std::ostringstream errors;
    const int failed = dh::RunScriptReporting(*host, script, "fuzz", errors);
    if (failed < 0 || static_cast<size_t>(failed) > lines) std::abort();
    if (failed > 0 && errors.str().empty()) std::abort();  // every failing line is reported
    if (const dh::Document* document = host->CurrentDocument()) {
        const std::string saved = dh::DocumentToJson(*document);
        if (dh::DocumentToJson(*dh::DocumentFromJson(saved)) != saved) std::abort();
    }
    host->Shutdown();
    return 0;
}
