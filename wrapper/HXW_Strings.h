// Caller and selector comparison through the host's basic suite.
#pragma once

// True when both strings are equal, as the host's basic suite compares them; false when either is
// null or the basic suite is not available.
bool HXW_IsEqual(const char* a, const char* b);
