// The host's preferences: typed values keyed by prefix and name, kept in a file when the host was
// given one, so that they survive a restart. Reading an absent key (or one of another type) fails.
//
// The file is the user's: one that cannot be read in full (unreadable, not a plain file, too large,
// nested too deep, broken) is refused, its values are not loaded and it is never written over. The
// values are written to a new file of a unique name in the same folder and renamed over the old one,
// so that a failed write loses nothing. A change made while the preferences are held (the host holds
// them during each call to the plug-in) is written once the last hold ends, with the other changes
// made meanwhile; a change made while they are not held is written at once, and a failed write is
// then reported and the change is not made.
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
    // the value is kept for this run only. While held, the value is kept and written at Release.
    bool Put(const std::string& prefix, const std::string& name, const Value& value);
    Removal Remove(const std::string& prefix, const std::string& name);

    // Holds the changes back from the file until the matching Release (holds nest).
    void Hold() { ++fHolds; }
    // Ends a hold; the last one writes the changes made since the last write. False when that write
    // failed (SaveError() says why): the values are kept, and the next Release or Flush tries again.
    bool Release();
    // Writes the changes not written yet, if any; false when that failed.
    bool Flush();
    // Changes made but not yet in the file (while held, or after a failed write).
    bool HasUnwrittenChanges() const { return fUnwritten; }
    // The number of times the file was written (replaced), for the record.
    size_t WriteCount() const { return fWriteCount; }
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
    // Whether changes go to a file at all (one given, and not refused).
    bool Writes() const { return !fFile.empty() && fLoadError.empty(); }

    std::string fFile;
    std::string fLoadError;
    std::string fSaveError;
    std::map<std::string, Value> fValues;  // "prefix/name" ("name" without prefix)
    int fHolds = 0;
    bool fUnwritten = false;
    size_t fWriteCount = 0;
};

}  // namespace dh
