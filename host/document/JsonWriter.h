// A small JSON writer for the host's own files: objects keep the order in which members are
// written, numbers are written so that they read back to the same double, texts are UTF-8.
#pragma once

#include <string>
#include <vector>

namespace dh {

class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The next value's member name (inside an object).
    JsonWriter& Key(const std::string& key);
    void String(const std::string& text);
    void Number(double value);
    void Integer(long long value);
    void Bool(bool value);
    void Null();

    const std::string& Text() const { return fText; }

private:
    void BeforeValue();
    void Newline();

    std::string fText;
    std::vector<bool> fFirst;  // per open container: nothing written in it yet
    std::vector<bool> fInline;  // per open container: written on one line
    bool fAfterKey = false;
};

std::string JsonQuote(const std::string& text);
std::string FormatNumber(double value);

}  // namespace dh
