// The host's reading of typed numbers: a decimal number with an optional unit, or picas and points
// ("3p6"), converted into the units the caller asks for. Pure functions, shared by the AI User
// Suite and the parser's fuzz target.
#pragma once

#include "AIUser.h"

namespace dh {

// Points per unit of a unit code of the host's number conversions; 0 for a code that is not a
// length (percent, degrees, none) or that this host version does not know.
double HostUnitPoints(int32_t hostUnits, int hostVersion);
// Whether this host version knows the unit code (host 24 has no feet, metres or yards).
bool HostKnowsUnits(int32_t hostUnits, int hostVersion);

// Reads text (UTF-8) under the parameter block. True with *value in the asked units when the text
// is a number (with a unit the asked units can take) within [minimum, maximum]; false otherwise,
// with *value untouched.
bool ParseNumberText(const char* text, const AIUserNumberParameters& parameters, int hostVersion, double* value);

}  // namespace dh
