#include "wrapper/HXW_Translate.h"

// The localisation library is not linked yet: every text stands for itself. Once it is, this
// returns GetLocalizedString(text).
const char* HXW_Translate(const char* text) { return text ? text : ""; }
