/*
 * Counts and cuts names by code points, so a UTF-8 name is never split inside a character, and
 * checks a name before it is stored. Both ShortenedLineTypeName and CheckLineTypeName go by
 * kMaxLineTypeNameLength.
 */
#include "linetypes/LineTypeNames.h"

#include "linetypes/LineType.h"
#include "linetypes/LineTypeMessages.h"

std::string FirstCharacters(const std::string& text, size_t count) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A byte of the form 10xxxxxx continues a character, and any other byte starts one. For
        // "aé" (bytes 61 C3 A9) and count 1, the loop reaches C3 with one character counted and
        // returns "a".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (characters == count) return text.substr(0, i);
            ++characters;
        }
    }
    // Text of count characters or fewer comes back whole.
    return text;
}

ai::UnicodeString ShortenedLineTypeName(const ai::UnicodeString& name) {
    if (name.length() <= kMaxLineTypeNameLength) return name;
    // Three characters are left off so that "..." fits after the cut.
    return ai::UnicodeString::FromUTF8(FirstCharacters(name.as_UTF8(), kMaxLineTypeNameLength - 3) + "...");
}

const char* CheckLineTypeName(const ai::UnicodeString& name) {
    if (name.empty()) return LineTypeText::kNameEmpty;
    if (name.length() > kMaxLineTypeNameLength) return LineTypeText::kNameTooLong;
    if (name.as_UTF8().find('|') != std::string::npos) return LineTypeText::kNameWithSeparator;
    return nullptr;
}
