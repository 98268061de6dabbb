// AI Unicode String Suite: conversions of the host's string class. The class itself keeps UTF-8;
// the suite serves code that wants the host to convert.
#pragma once

#include <cstddef>

#include "AIUnicodeString.h"

constexpr const char* kAIUnicodeStringSuite = "AI Unicode String Suite";

struct AIUnicodeStringSuite {
    AIErr (*Initialize)(ai::UnicodeString* string, const char* text, int32_t encoding);
    // Copies the text with its NUL when it fits; *needed gets the bytes needed with the NUL.
    AIErr (*GetAs)(const ai::UnicodeString& string, int32_t encoding, char* buffer, size_t size, size_t* needed);
    // The length in code points.
    AIErr (*Length)(const ai::UnicodeString& string, size_t* length);
};
