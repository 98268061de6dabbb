/*
 * Keeps typed preferences in a JSON file. Load reads the file through ReadFile and Parse into
 * fValues, or records in fLoadError why it was refused, and a refusal turns off every write
 * through Writes. Put and Remove either change fValues directly and set fUnwritten for a later
 * Release or Flush, which happens while held or without a writable file, or change a copy that
 * becomes current only after Save succeeds. Save turns the map into text with Format and replaces
 * the file through a temporary file and a rename.
 */
#include "host/Preferences.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace dh {

namespace {

using Json = nlohmann::ordered_json;

// Reads errno, so it must run right after the failing call; the system's text for that error
// follows the given words.
std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// The whole file, or the reason it cannot be had.
std::string ReadFile(int fd) {
    // fstat runs before any read so that a file that is too large or not regular is refused
    // without reading it; a FIFO or device fails the S_ISREG test.
    struct stat info {};
    if (fstat(fd, &info) != 0) throw std::runtime_error(SystemError("cannot be read"));
    if (!S_ISREG(info.st_mode)) throw std::runtime_error("is not a regular file");
    if (static_cast<unsigned long long>(info.st_size) > Preferences::kMaxFileSize) {
        throw std::runtime_error("is larger than " + std::to_string(Preferences::kMaxFileSize) + " bytes");
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A read interrupted by a signal is retried rather than reported.
            if (errno == EINTR) continue;
            throw std::runtime_error(SystemError("cannot be read"));
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
        // The size is checked again while reading because the file can grow between fstat and the
        // reads.
        if (text.size() > Preferences::kMaxFileSize) {
            throw std::runtime_error("is larger than " + std::to_string(Preferences::kMaxFileSize) + " bytes");
        }
    }
    return text;
}

// write may take fewer bytes than asked, so the loop goes on from the offset reached. On a failure
// other than EINTR it returns false and leaves errno for SystemError.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Accepts a JSON integer or a base-10 text. An unsigned value above LLONG_MAX, such as
// 9223372036854775808, is refused. "12" gives 12. "12a" leaves end at 'a', an empty text gives no
// digits, and an overflowing text sets ERANGE, so all three throw. A JSON real such as 1.5 is not
// an integer and throws.
long long IntegerOf(const Json& v, const std::string& key) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX)) {
            throw std::runtime_error("integer out of range for " + key);
        }
        return v.get<long long>();
    }
    if (v.is_string()) {
        const std::string text = v.get<std::string>();
        char* end = nullptr;
        errno = 0;
        const long long i = std::strtoll(text.c_str(), &end, 10);
        if (!text.empty() && !*end && errno != ERANGE) return i;
    }
    throw std::runtime_error("bad integer for " + key);
}

// Accepts any JSON number, or a text that strtod consumes entirely. That text includes "nan",
// "inf" and "-inf", which Format writes for the non-finite values.
double RealOf(const Json& v, const std::string& key) {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) {
        const std::string text = v.get<std::string>();
        char* end = nullptr;
        const double r = std::strtod(text.c_str(), &end);
        if (!text.empty() && !*end) return r;
    }
    throw std::runtime_error("bad real for " + key);
}

// Only a JSON boolean or the exact texts "true" and "false" pass; "TRUE" or 1 throws.
bool BooleanOf(const Json& v, const std::string& key) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_string() && (v == "true" || v == "false")) return v == "true";
    throw std::runtime_error("bad boolean for " + key);
}

// The name in the message is the field's name ("key" or "type"), not the preference's key.
std::string TextOf(const Json& v, const std::string& name) {
    if (!v.is_string()) throw std::runtime_error("\"" + name + "\" is not a text");
    return v.get<std::string>();
}

}  // namespace

// ("view", "zoom") gives "view/zoom"; ("", "zoom") gives "zoom".
std::string Preferences::Key(const std::string& prefix, const std::string& name) {
    return prefix.empty() ? name : prefix + "/" + name;
}

std::map<std::string, Preferences::Value> Preferences::Parse(const std::string& text) {
    // The size is checked here too because Parse is public and can be handed text that did not
    // come through ReadFile.
    if (text.size() > kMaxFileSize) throw std::runtime_error("is larger than " + std::to_string(kMaxFileSize) + " bytes");
    Json root;
    try {
        root = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            // This is a std::runtime_error, not a Json::exception, so the catch below lets it
            // through with its own message.
            if (depth > kMaxDepth) throw std::runtime_error("is nested more than " + std::to_string(kMaxDepth) + " deep");
            return true;
        });
    } catch (const Json::exception& e) {
        throw std::runtime_error(std::string("is not JSON: ") + e.what());
    }
    if (!root.is_object() || !root.contains("preferences") || !root["preferences"].is_array()) {
        throw std::runtime_error("has no list \"preferences\"");
    }
    std::map<std::string, Value> values;
    // A single bad entry throws and rejects the whole text, so values are never loaded in part.
    for (const Json& p : root["preferences"]) {
        if (!p.is_object() || !p.contains("key") || !p.contains("type") || !p.contains("value")) {
            throw std::runtime_error("a preference lacks its key, type or value");
        }
        const std::string key = TextOf(p["key"], "key");
        const std::string type = TextOf(p["type"], "type");
        const Json& value = p["value"];
        Value v;
        if (type == "boolean") {
            v.type = Type::Boolean;
            v.b = BooleanOf(value, key);
        } else if (type == "integer") {
            v.type = Type::Integer;
            v.i = IntegerOf(value, key);
        } else if (type == "real") {
            v.type = Type::Real;
            v.r = RealOf(value, key);
        } else if (type == "string") {
            v.type = Type::String;
            // A "string" preference whose value is not a JSON text keeps that value's JSON form,
            // so 5 becomes "5".
            v.s = value.is_string() ? value.get<std::string>() : value.dump();
        } else {
            throw std::runtime_error("unknown preference type " + type);
        }
        // With duplicate keys, the later entry wins.
        values[key] = v;
    }
    return values;
}

std::string Preferences::Format(const std::map<std::string, Value>& values) {
    Json list = Json::array();
    // std::map iterates in key order, so the file lists preferences sorted by key whatever order
    // they were set in.
    for (const auto& [key, v] : values) {
        Json p;
        p["key"] = key;
        switch (v.type) {
        case Type::Boolean:
            p["type"] = "boolean";
            p["value"] = v.b;
            break;
        case Type::Integer:
            p["type"] = "integer";
            p["value"] = v.i;
            break;
        case Type::Real:
            p["type"] = "real";
            // JSON has no infinities or NaN: those go as text, which reads back.
            if (std::isfinite(v.r)) p["value"] = v.r;
            else p["value"] = std::isnan(v.r) ? "nan" : v.r > 0 ? "inf" : "-inf";
            break;
        case Type::String:
            p["type"] = "string";
            p["value"] = v.s;
            break;
        }
        list.push_back(std::move(p));
    }
    Json root;
    root["preferences"] = std::move(list);
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

Preferences::Preferences(std::string file) : fFile(std::move(file)) {
    // An empty name keeps the values in memory only: Load is not called and Writes stays false.
    if (!fFile.empty()) Load();
}

void Preferences::Load() {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; ReadFile then refuses it as
    // not a regular file.
    const int fd = open(fFile.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Only a missing file leaves fLoadError empty. Any other failure sets it, so Writes turns
        // false and the file is never written over.
        if (errno != ENOENT) fLoadError = SystemError(fFile + ": cannot be read");
        return;  // no file yet: it is made at the first change
    }
    try {
        const std::string text = ReadFile(fd);
        close(fd);
        fValues = Parse(text);
    } catch (const std::exception& e) {
        close(fd);
        // A refused file leaves no values at all, not the ones read before the fault.
        fValues.clear();
        fLoadError = fFile + ": " + e.what();
    }
}

// The pointer goes into fValues. It is invalidated when the key is erased, or when a write made at
// once replaces the whole map through Put or Remove.
const Preferences::Value* Preferences::Find(const std::string& prefix, const std::string& name) const {
    auto it = fValues.find(Key(prefix, name));
    return it == fValues.end() ? nullptr : &it->second;
}

bool Preferences::Put(const std::string& prefix, const std::string& name, const Value& value) {
    // While held, or with no writable file, the change goes straight into fValues. fUnwritten is
    // set only when there is a file to write it to. The call always returns true.
    if (fHolds > 0 || !Writes()) {
        fValues[Key(prefix, name)] = value;
        fUnwritten = fUnwritten || Writes();
        return true;
    }
    // The change is made on a copy, which becomes current only after Save succeeds, so a failed
    // write leaves fValues as it was.
    auto values = fValues;
    values[Key(prefix, name)] = value;
    if (!Save(values)) return false;
    fValues = std::move(values);
    fUnwritten = false;
    return true;
}

Preferences::Removal Preferences::Remove(const std::string& prefix, const std::string& name) {
    if (fHolds > 0 || !Writes()) {
        if (!fValues.erase(Key(prefix, name))) return Removal::kAbsent;
        fUnwritten = fUnwritten || Writes();
        return Removal::kRemoved;
    }
    auto values = fValues;
    // An absent key is reported before any write, so removing it never touches the file. After
    // kNotWritten the key is still there.
    if (!values.erase(Key(prefix, name))) return Removal::kAbsent;
    if (!Save(values)) return Removal::kNotWritten;
    fValues = std::move(values);
    fUnwritten = false;
    return Removal::kRemoved;
}

bool Preferences::Release() {
    // A Release without a matching Hold leaves fHolds at zero and just flushes. While other holds
    // remain, it returns true without writing.
    if (fHolds > 0) --fHolds;
    return fHolds > 0 || Flush();
}

bool Preferences::Flush() {
    if (!fUnwritten) return true;
    // On failure fUnwritten stays true, so the next Release or Flush tries again.
    if (!Save(fValues)) return false;
    fUnwritten = false;
    return true;
}

bool Preferences::Save(const std::map<std::string, Value>& values) {
    // Cleared first so that SaveError is empty after any call that succeeds, including one that
    // writes nothing.
    fSaveError.clear();
    // Without a file, or with one that was refused, the values live for this run only.
    if (!Writes()) return true;
    const std::string text = Format(values);

    // A new file of a unique name next to the old one (never an existing file or a link), then
    // renamed over it.
    const size_t slash = fFile.rfind('/');
    // "/home/u/prefs.json" gives folder "/home/u/", base "prefs.json" and temp
    // "/home/u/.prefs.json.XXXXXX". "prefs.json" gives ".prefs.json.XXXXXX" in the working folder.
    const std::string folder = slash == std::string::npos ? std::string(".") : fFile.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? fFile : fFile.substr(slash + 1);
    std::string temp = (slash == std::string::npos ? std::string() : folder) + "." + base + ".XXXXXX";
    // mkstemp replaces the Xs in temp itself and creates a new file, failing rather than opening
    // one that exists.
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        fSaveError = SystemError(fFile + ": cannot be written");
        return false;
    }
    struct stat old {};
    // The replacement keeps the permission bits of an existing regular file; otherwise it gets
    // 0644.
    const mode_t mode = stat(fFile.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 0777) : 0644;
    // fsync runs before the rename so that the new contents are on disk before they take the old
    // file's place.
    bool written = fchmod(fd, mode) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
    if (close(fd) != 0) written = false;
    if (!written) {
        fSaveError = SystemError(fFile + ": cannot be written");
        // The temporary file is removed on every failure after it was made, so no partial copy is
        // left in the folder.
        unlink(temp.c_str());
        return false;
    }
    // rename replaces the target in one step; if fFile is a symbolic link, the link itself is
    // replaced, not the file it points to.
    if (std::rename(temp.c_str(), fFile.c_str()) != 0) {
        fSaveError = SystemError(fFile + ": cannot be replaced");
        unlink(temp.c_str());
        return false;
    }
    ++fWriteCount;
    return true;
}

}  // namespace dh
