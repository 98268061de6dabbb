// The host's preferences: typed values keyed by prefix and name, kept in a file when the host was
// given one, so that they survive a restart. Reading an absent key (or one of another type) fails.
//
// The file is the user's: one that cannot be read in full (unreadable, not a plain file, too large,
// nested too deep, broken) is refused, its values are not loaded and it is never written over. Each
// change is written to a new file of a unique name in the same folder and renamed over the old one,
// so that a failed write loses nothing; a failed write is reported and the change is not made.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "SPErrors.h"

namespace dh {

// The preference suite's answer when the file could not be written.
constexpr ASErr kAIFileWriteErr = FourCharCode("WRT!");

class Preferences {
public:
    enum class Type { Boolean, Integer, Real, String };
    struct Value {
        Type type = Type::Integer;
        bool b = false;
        long long i = 0;
        double r = 0;
        std::string s;
    };
    enum class Removal { kRemoved, kAbsent, kNotWritten };

    // Files larger than this, or nested deeper, are refused.
    static constexpr size_t kMaxFileSize = 4 * 1024 * 1024;
    static constexpr int kMaxDepth = 16;

    // Loads the file when it exists; a file that cannot be read is refused (see above).
    explicit Preferences(std::string file = std::string());

    const Value* Find(const std::string& prefix, const std::string& name) const;
    // False when the file could not be written; the value is then unchanged. With a refused file
    // the value is kept for this run only.
    bool Put(const std::string& prefix, const std::string& name, const Value& value);
    Removal Remove(const std::string& prefix, const std::string& name);
    const std::map<std::string, Value>& All() const { return fValues; }
    // Empty when the file could be read (or there was none): else the file and why it was refused.
    const std::string& LoadError() const { return fLoadError; }
    // Why the last write failed (the file and the reason); empty after a good one.
    const std::string& SaveError() const { return fSaveError; }

    static std::string Key(const std::string& prefix, const std::string& name);

    // The values of a preferences file's text; throws std::runtime_error with the reason.
    static std::map<std::string, Value> Parse(const std::string& text);
    static std::string Format(const std::map<std::string, Value>& values);

private:
    void Load();
    bool Save(const std::map<std::string, Value>& values);

    std::string fFile;
    std::string fLoadError;
    std::string fSaveError;
    std::map<std::string, Value> fValues;  // "prefix/name" ("name" without prefix)
};

}  // namespace dh
