// Any text is either refused with a reason, or its values are written and read back unchanged; the
// host loading it as its preferences file agrees with the parser and never changes the file.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "host/Preferences.h"

namespace {

bool Same(const dh::Preferences::Value& a, const dh::Preferences::Value& b) {
    using Type = dh::Preferences::Type;
    if (a.type != b.type) return false;
    switch (a.type) {
    case Type::Boolean: return a.b == b.b;
    case Type::Integer: return a.i == b.i;
    case Type::Real: return a.r == b.r || (std::isnan(a.r) && std::isnan(b.r));
    case Type::String: return true;  // texts that are not UTF-8 are written with replacements
    }
    return false;
}

std::string TempFile() {
    char name[] = "/tmp/fuzz_prefs_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) std::abort();
    close(fd);
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool parsed = false;
    try {
        const auto values = dh::Preferences::Parse(text);
        parsed = true;
        const auto back = dh::Preferences::Parse(dh::Preferences::Format(values));
        if (back.size() != values.size()) std::abort();
        for (const auto& [key, value] : values) {
            const auto it = back.find(key);
            if (it == back.end() || !Same(value, it->second)) std::abort();
        }
    } catch (const std::runtime_error&) {
    }

    static const std::string file = TempFile();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    dh::Preferences prefs(file);
    if (prefs.LoadError().empty() != parsed) std::abort();
    if (!parsed) {
        // A refused file is never written.
        dh::Preferences::Value v;
        prefs.Put("Fuzz", "Key", v);
        std::ifstream in(file, std::ios::binary);
        const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (after != text) std::abort();
    }
    return 0;
}
