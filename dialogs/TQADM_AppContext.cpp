/*
 * Keeps the plug-in reference in a file-level variable and, in AppContextScope, pushes the host's
 * application context for it, popping that context on destruction only when the push returned 0.
 */
#include "dialogs/TQADM_AppContext.h"

#include "wrapper/HXW_Suites.h"

namespace qTQADM {
namespace {
SPPluginRef sPluginRef = nullptr;
}

void SetPluginRef(SPPluginRef plugin) { sPluginRef = plugin; }
SPPluginRef GetPluginRef() { return sPluginRef; }

AppContextScope::AppContextScope() {
    if (sAIContext && sAIContext->PushAppContext) {
        fPushed = sAIContext->PushAppContext(sPluginRef, &fContext) == 0;
    }
}

AppContextScope::~AppContextScope() {
    if (fPushed && sAIContext && sAIContext->PopAppContext) sAIContext->PopAppContext(fContext);
}

}  // namespace qTQADM
