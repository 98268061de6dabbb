/*
 * Turns English texts into escaped catalogue keys, looks them up in the locale layer and falls
 * back to the text itself when nothing is found. The context variant builds "context.escapedText"
 * in a static buffer, which also receives a converted translation, so that result is overwritten
 * by the next such call. InitLocalization must run before the others: it records the resources
 * path and sets LOCALE_PATH and TQLANG. LoadLocalization restores LOCALE_PATH from that record
 * before adding each domain.
 */
#include "localisation/LocalizationClient.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "localisation/Locale.h"
#include "localisation/TQRDB.h"
#include "localisation/Text_Utils.h"
#include "platform/PreferredLanguages.h"

namespace {

constexpr size_t kContextBufferSize = 1024;
constexpr size_t kResourcesPathSize = 512;
constexpr size_t kLanguageSize = 16;

// Shared by key building and encoding conversion; a pointer into it stays valid only until the
// next call.
char sContextBuffer[kContextBufferSize];
char sResourcesPath[kResourcesPathSize];

}  // namespace

const char* GetLocalizedString(const char* text) {
    if (!text || !*text) return text;
    char* key = Locale_EscapeKey(text);
    if (!key) return text;
    const char* translation = Locale_Lookup(key);
    std::free(key);
    return translation ? translation : text;
}

const char* GetLocalizedStringInContext(const char* context, const char* text, bool convert) {
    if (!text || !*text) return text;
    char* escaped = Locale_EscapeKey(text);
    if (!escaped) return text;
    // Example: context "Menu" and text "Save." give the key "Menu.Save\.", since the escape makes
    // the text's dot literal.
    std::string key = context && *context ? std::string(context) + "." + escaped : std::string(escaped);
    std::free(escaped);
    // The key is built in a fixed buffer; one that does not fit is not looked up at all.
    if (key.size() >= kContextBufferSize) return text;
    std::memcpy(sContextBuffer, key.c_str(), key.size() + 1);
    const char* translation = Locale_Lookup(sContextBuffer);
    if (!translation) return text;
    if (!convert) return translation;
    const std::string found(translation);
    ConvertToSystemEncoding(found.c_str(), sContextBuffer, kContextBufferSize);
    return sContextBuffer;
}

char* CopyLocalString(char* destination, const char* source, size_t size) {
    if (!destination || size == 0) return destination;
    // strnlen stops at size - 1, so an unterminated source is never read past that. memmove allows
    // the source to overlap the destination.
    size_t length = source ? strnlen(source, size - 1) : 0;
    if (length) std::memmove(destination, source, length);
    destination[length] = '\0';
    Text_TruncateInvalidUTF8(destination);
    return destination;
}

const char* GetUILanguage() {
    const std::vector<std::string> languages = platform::PreferredLanguages();
    if (languages.empty()) return "Bundle";
    char first[kLanguageSize];
    CopyLocalString(first, languages.front().c_str(), sizeof(first));
    // The language is first cut to 15 bytes. Only an exact "pt" or "pt-BR" matches; "pt-PT" gives
    // "Bundle".
    if (std::strcmp(first, "pt") == 0 || std::strcmp(first, "pt-BR") == 0) return "pt_BR";
    return "Bundle";
}

int32_t InitLocalization(const char* resourcesPath) {
    if (!resourcesPath) resourcesPath = "";
    const size_t length = std::strlen(resourcesPath);
    if (length >= kResourcesPathSize) return kLocalizationPathTooLong;
    setenv("LOCALE_PATH", resourcesPath, 1);
    // The stored copy lets LoadLocalization set LOCALE_PATH again later.
    std::memcpy(sResourcesPath, resourcesPath, length + 1);
    setenv("TQLANG", GetUILanguage(), 1);
    return 0;
}

void LoadLocalization(const char* domain) {
    // If InitLocalization never stored a path, the current LOCALE_PATH is left as it is.
    if (sResourcesPath[0]) setenv("LOCALE_PATH", sResourcesPath, 1);
    Locale_AddDomain(domain);
}

int ConvertToSystemEncoding(const char* text, char* destination, size_t size) {
    platform::TextEncoding encoding = 0;
    // An error from reading the system encoding is returned unchanged, and nothing is converted.
    if (const int error = Text_GetSystemEncoding(&encoding)) return error;
    return Text_UTF8ToEncoding(text, destination, encoding, size);
}
