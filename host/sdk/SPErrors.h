// Host error codes. 0 is success; every other value is a four-character code or a small number.
#pragma once

#include "SPTypes.h"

constexpr ASErr kNoErr = 0;
constexpr ASErr kSPUnimplementedError = FourCharCode("!IMP");  // shared with the plug-in's own "!IMP"
constexpr ASErr kSPSuiteNotFoundError = FourCharCode("S!Fd");
constexpr ASErr kSPBadParameterError = FourCharCode("PARM");
constexpr ASErr kSPOutOfMemoryError = FourCharCode("!MEM");
constexpr ASErr kAINotImplementedErr = FourCharCode("nImp");
constexpr ASErr kAIInjectedFailureErr = FourCharCode("FAIL");  // an operation a test told the host to fail
constexpr ASErr kAINoDocumentErr = FourCharCode("DOC?");    // no document is open
constexpr ASErr kAINameInUseErr = FourCharCode("NAM!");     // a custom colour of that name exists
constexpr ASErr kAILockedErr = FourCharCode("LOCK");        // the layer is locked or hidden
constexpr ASErr kAIInUseErr = FourCharCode("USE!");         // the object is still in use
constexpr ASErr kAINotFoundErr = FourCharCode("!Fnd");      // nothing of that name or number
constexpr ASErr kAIMenuDisabledErr = FourCharCode("MDis");   // the menu item is disabled
