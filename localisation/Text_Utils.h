// Text and file utilities: UTF-8 checking, case folding, UTF-16 conversion, conversion to the
// system's legacy text encoding, and POSIX paths to file references and back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/FileReferences.h"
#include "platform/TextEncodings.h"

// Conversion results.
constexpr int kTextIncompleteSequenceErr = -8755;
constexpr int kTextIllegalSequenceErr = -8754;
constexpr int kTextBufferFullErr = -108;
constexpr int kTextParameterErr = -1;

// True when the whole text is valid UTF-8; otherwise cuts it at the first invalid sequence.
bool Text_TruncateInvalidUTF8(char* text);
char* Text_ToLower(char* text);
char* Text_ToUpper(char* text);
size_t Text_UTF16Length(const uint16_t* text);
// One unit per character of one to three bytes; four-byte characters are refused. The destination
// holds capacity + 1 units (the terminator follows the last unit) and is terminated on every path.
int Text_UTF8ToUTF16(const char* text, uint16_t* destination, size_t capacity);
// Converts into destination, which holds size bytes; the result is always NUL-terminated within them.
int Text_UTF8ToEncoding(const char* text, char* destination, platform::TextEncoding encoding, size_t size);
// The encoding of the system script, asked for once and kept.
int Text_GetSystemEncoding(platform::TextEncoding* encoding);

int File_PathToFSRef(const char* path, platform::FSRef* ref);
bool File_FSRefToPath(const platform::FSRef* ref, char* destination, size_t size);
