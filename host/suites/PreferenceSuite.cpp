// AI Preference Suite: typed preferences; an absent key (or one of another type) fails and leaves
// the out value untouched.
#include "AIPreference.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

using Type = Preferences::Type;

// A null prefix is treated as empty. A key stored with another type reads as absent, so the Get
// functions report not found rather than converting.
const Preferences::Value* Find(const char* prefix, const char* name, Type type) {
    if (!name) return nullptr;
    const Preferences::Value* v = CurrentHost().Prefs().Find(prefix ? prefix : "", name);
    return v && v->type == type ? v : nullptr;
}

AIErr Put(const char* prefix, const char* name, const Preferences::Value& value) {
    // A null or empty name is refused. Every Put variant shares the failure key "PutPreference".
    if (!name || !*name) return kSPBadParameterError;
    if (Failing("PutPreference")) return kAIInjectedFailureErr;
    Host& host = CurrentHost();
    // A false return means the store did not write its preferences; the reason from SaveError is
    // logged and reported as kAIFileWriteErr.
    if (!host.Prefs().Put(prefix ? prefix : "", name, value)) {
        host.Log().Write("preferences not written: " + host.Prefs().SaveError());
        return kAIFileWriteErr;
    }
    return kNoErr;
}

AIErr GetBoolean(const char* prefix, const char* name, AIBoolean* value) {
    if (!value) return kSPBadParameterError;
    const auto* v = Find(prefix, name, Type::Boolean);
    if (!v) return kAINotFoundErr;
    *value = v->b;
    return kNoErr;
}

AIErr PutBoolean(const char* prefix, const char* name, AIBoolean value) {
    Preferences::Value v;
    v.type = Type::Boolean;
    // Any nonzero value is stored as true.
    v.b = value != 0;
    return Put(prefix, name, v);
}

AIErr GetInteger(const char* prefix, const char* name, int32_t* value) {
    if (!value) return kSPBadParameterError;
    const auto* v = Find(prefix, name, Type::Integer);
    // The stored integer can be wider than int32_t; a value outside that range, such as
    // 3000000000, is reported as not found and leaves *value untouched.
    if (!v || v->i < INT32_MIN || v->i > INT32_MAX) return kAINotFoundErr;
    *value = static_cast<int32_t>(v->i);
    return kNoErr;
}

AIErr PutInteger(const char* prefix, const char* name, int32_t value) {
    Preferences::Value v;
    v.type = Type::Integer;
    v.i = value;
    return Put(prefix, name, v);
}

AIErr GetReal(const char* prefix, const char* name, AIReal* value) {
    if (!value) return kSPBadParameterError;
    const auto* v = Find(prefix, name, Type::Real);
    if (!v) return kAINotFoundErr;
    *value = v->r;
    return kNoErr;
}

AIErr PutReal(const char* prefix, const char* name, AIReal value) {
    Preferences::Value v;
    v.type = Type::Real;
    v.r = value;
    return Put(prefix, name, v);
}

AIErr GetString(const char* prefix, const char* name, const char** value) {
    if (!value) return kSPBadParameterError;
    const auto* v = Find(prefix, name, Type::String);
    if (!v) return kAINotFoundErr;
    *value = v->s.c_str();
    return kNoErr;
}

AIErr PutString(const char* prefix, const char* name, const char* value) {
    if (!value) return kSPBadParameterError;
    Preferences::Value v;
    v.type = Type::String;
    v.s = value;
    return Put(prefix, name, v);
}

AIErr RemovePreference(const char* prefix, const char* name) {
    if (!name) return kSPBadParameterError;
    Host& host = CurrentHost();
    // Each Removal outcome has its own return; only kNotWritten falls through to the log line and
    // the write error.
    switch (host.Prefs().Remove(prefix ? prefix : "", name)) {
    case Preferences::Removal::kRemoved: return kNoErr;
    case Preferences::Removal::kAbsent: return kAINotFoundErr;
    case Preferences::Removal::kNotWritten: break;
    }
    host.Log().Write("preferences not written: " + host.Prefs().SaveError());
    return kAIFileWriteErr;
}

const AIPreferenceSuite kSuite = {GetBoolean, PutBoolean, GetInteger, PutInteger, GetReal,
                                  PutReal,    GetString,  PutString,  RemovePreference};

}  // namespace

const void* PreferenceSuite() { return &kSuite; }

}  // namespace dh
