// The host's preferences: typed values keyed by prefix and name, kept in a file when the host was
// given one, so that they survive a restart. Reading an absent key (or one of another type) fails.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace dh {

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

    // Loads the file when it exists; a broken file is reported and left as it is (its values are
    // not loaded, and it is not overwritten).
    explicit Preferences(std::string file = std::string());

    const Value* Find(const std::string& prefix, const std::string& name) const;
    void Put(const std::string& prefix, const std::string& name, const Value& value);
    bool Remove(const std::string& prefix, const std::string& name);
    const std::map<std::string, Value>& All() const { return fValues; }
    // Empty when the file could be read (or there was none).
    const std::string& LoadError() const { return fLoadError; }

    static std::string Key(const std::string& prefix, const std::string& name);

private:
    void Save() const;

    std::string fFile;
    std::string fLoadError;
    std::map<std::string, Value> fValues;  // "prefix/name" ("name" without prefix)
};

}  // namespace dh
