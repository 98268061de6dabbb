// The host's string class: text held as UTF-8 and measured in Unicode code points, used for every
// name and path that crosses the host interface. Encoding 1 (and the platform encoding) is UTF-8.
#pragma once

#include <cstring>
#include <exception>
#include <string>

#include "SPTypes.h"

enum AICharacterEncoding : int32_t {
    kAIPlatformCharacterEncoding = 0,
    kAIUTF8CharacterEncoding = 1,
};

namespace ai {

// What host classes throw when a host call fails.
class Error : public std::exception {
public:
    explicit Error(AIErr error) : fError(error) {}
    AIErr Code() const { return fError; }
    const char* what() const noexcept override { return "host error"; }

private:
    AIErr fError;
};

class UnicodeString {
public:
    UnicodeString() = default;
    // A null text gives the empty string.
    explicit UnicodeString(const char* text, AICharacterEncoding = kAIPlatformCharacterEncoding)
        : fText(text ? text : "") {}
    explicit UnicodeString(const std::string& text, AICharacterEncoding = kAIPlatformCharacterEncoding)
        : fText(text) {}

    static UnicodeString FromUTF8(const std::string& text) { return UnicodeString(text, kAIUTF8CharacterEncoding); }

    const std::string& as_UTF8() const { return fText; }
    const std::string& as_Platform() const { return fText; }
    std::string getInStdString(AICharacterEncoding) const { return fText; }

    // Copies the text and its NUL into buffer; returns the bytes needed including the NUL, which
    // exceed size when nothing was copied.
    size_t getAs(AICharacterEncoding, char* buffer, size_t size) const {
        const size_t needed = fText.size() + 1;
        if (buffer && needed <= size) std::memcpy(buffer, fText.c_str(), needed);
        return needed;
    }

    // Length in code points (a byte that starts no sequence counts as one).
    size_t length() const {
        size_t count = 0;
        for (unsigned char c : fText) {
            if ((c & 0xC0) != 0x80) ++count;
        }
        return count;
    }
    bool empty() const { return fText.empty(); }

    UnicodeString& append(const UnicodeString& other) {
        fText += other.fText;
        return *this;
    }

    bool operator==(const UnicodeString& other) const { return fText == other.fText; }
    bool operator!=(const UnicodeString& other) const { return fText != other.fText; }
    bool operator<(const UnicodeString& other) const { return fText < other.fText; }

private:
    std::string fText;
};

}  // namespace ai
