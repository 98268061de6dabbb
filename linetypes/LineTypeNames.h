// Line-type names: their length as the host counts it, cutting, and the check of a name that the
// user wants to store.
#pragma once

#include <string>

#include "AIUnicodeString.h"

// The first count characters (code points) of the UTF-8 text.
std::string FirstCharacters(const std::string& text, size_t count);

// The name as the preferences show it: a name longer than 31 characters is cut to its first 28
// characters and "..."; a shorter one is the name itself.
ai::UnicodeString ShortenedLineTypeName(const ai::UnicodeString& name);

// Null when the name can be stored and read back unchanged as a custom line type; else the English
// message saying why not (empty, longer than 31 characters, holding the separator "|" of the
// shown-names preference).
const char* CheckLineTypeName(const ai::UnicodeString& name);
