#include "host/Preferences.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "host/document/JsonWriter.h"

namespace dh {

std::string Preferences::Key(const std::string& prefix, const std::string& name) {
    return prefix.empty() ? name : prefix + "/" + name;
}

Preferences::Preferences(std::string file) : fFile(std::move(file)) {
    if (fFile.empty()) return;
    std::ifstream in(fFile);
    if (!in) return;
    try {
        boost::property_tree::ptree root;
        boost::property_tree::read_json(in, root);
        std::map<std::string, Value> values;
        for (const auto& item : root.get_child("preferences")) {
            const auto& p = item.second;
            Value v;
            const std::string type = p.get<std::string>("type");
            const std::string key = p.get<std::string>("key");
            const std::string text = p.get<std::string>("value");
            char* end = nullptr;
            if (type == "boolean") {
                v.type = Type::Boolean;
                if (text != "true" && text != "false") throw std::runtime_error("bad boolean for " + key);
                v.b = text == "true";
            } else if (type == "integer") {
                v.type = Type::Integer;
                errno = 0;
                v.i = std::strtoll(text.c_str(), &end, 10);
                if (text.empty() || *end || errno == ERANGE) throw std::runtime_error("bad integer for " + key);
            } else if (type == "real") {
                v.type = Type::Real;
                v.r = std::strtod(text.c_str(), &end);
                if (text.empty() || *end) throw std::runtime_error("bad real for " + key);
            } else if (type == "string") {
                v.type = Type::String;
                v.s = text;
            } else {
                throw std::runtime_error("unknown preference type " + type);
            }
            values[key] = v;
        }
        fValues = std::move(values);
    } catch (const std::exception& e) {
        fLoadError = fFile + ": " + e.what();
    }
}

const Preferences::Value* Preferences::Find(const std::string& prefix, const std::string& name) const {
    auto it = fValues.find(Key(prefix, name));
    return it == fValues.end() ? nullptr : &it->second;
}

void Preferences::Put(const std::string& prefix, const std::string& name, const Value& value) {
    fValues[Key(prefix, name)] = value;
    Save();
}

bool Preferences::Remove(const std::string& prefix, const std::string& name) {
    if (!fValues.erase(Key(prefix, name))) return false;
    Save();
    return true;
}

void Preferences::Save() const {
    // A file that could not be read is kept as it is.
    if (fFile.empty() || !fLoadError.empty()) return;
    JsonWriter w;
    w.BeginObject();
    w.Key("preferences").BeginArray();
    for (const auto& [key, v] : fValues) {
        w.BeginObject();
        w.Key("key").String(key);
        switch (v.type) {
        case Type::Boolean:
            w.Key("type").String("boolean");
            w.Key("value").Bool(v.b);
            break;
        case Type::Integer:
            w.Key("type").String("integer");
            w.Key("value").Integer(v.i);
            break;
        case Type::Real:
            w.Key("type").String("real");
            w.Key("value").Number(v.r);
            break;
        case Type::String:
            w.Key("type").String("string");
            w.Key("value").String(v.s);
            break;
        }
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    // Written next to the file and renamed over it, so that a failed write loses nothing.
    const std::string temp = fFile + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << w.Text() << "\n";
        if (!out) return;
    }
    std::rename(temp.c_str(), fFile.c_str());
}

}  // namespace dh
