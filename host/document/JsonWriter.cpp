/*
 * Builds indented JSON text in fText, with two parallel stacks that hold one entry per open
 * container: whether anything has been written in it yet, and whether it stays on one line. Each
 * value call goes through BeforeValue for its separator and line break. Key writes the separator
 * itself and sets fAfterKey, so the value after it adds none. Objects always break their members
 * onto lines indented two spaces per level. Begin and End calls must pair, and Key belongs inside
 * an object.
 */
#include "host/document/JsonWriter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace dh {

std::string JsonQuote(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string FormatNumber(double value) {
    // JSON has no infinity or NaN.
    if (!std::isfinite(value)) return "null";
    char buf[40];
    // The shortest of 15, 16 or 17 digits that reads back exactly.
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, value);
        // If none of the three widths reads back exactly, the loop ends with the 17-digit form
        // still in buf. For example, 0.1 already matches at 15 digits and is written as 0.1.
        if (std::strtod(buf, nullptr) == value) break;
    }
    return buf;
}

void JsonWriter::Newline() {
    fText += '\n';
    // Indent depth is the number of open containers, and EndObject and EndArray pop before calling
    // this, so a closing bracket lines up with its opener's line.
    fText.append(fFirst.size() * 2, ' ');
}

void JsonWriter::BeforeValue() {
    // The value after a key goes on the key's line, with no comma.
    if (fAfterKey) {
        fAfterKey = false;
        return;
    }
    // A top-level value needs no separator.
    if (fFirst.empty()) return;
    // An inline array separates with ", " on one line; any other container uses "," and then
    // breaks the line.
    if (!fFirst.back()) fText += fInline.back() ? ", " : ",";
    if (!fInline.back()) Newline();
    fFirst.back() = false;
}

JsonWriter& JsonWriter::Key(const std::string& key) {
    // Every key starts a new line, even the first member, since objects are never written inline.
    if (!fFirst.back()) fText += ",";
    Newline();
    fFirst.back() = false;
    fText += JsonQuote(key) + ": ";
    fAfterKey = true;
    return *this;
}

void JsonWriter::BeginObject() {
    // An object inside an array puts the array's elements one per line.
    if (!fInline.empty() && fInline.back() && fFirst.back() && !fAfterKey) fInline.back() = false;
    BeforeValue();
    fText += '{';
    fFirst.push_back(true);
    fInline.push_back(false);
}

void JsonWriter::EndObject() {
    // An object with no members closes directly, as {}.
    const bool empty = fFirst.back();
    fFirst.pop_back();
    fInline.pop_back();
    if (!empty) Newline();
    fText += '}';
}

void JsonWriter::BeginArray() {
    // Same rule as in BeginObject: the switch happens only while the array is still empty, so only
    // a container as its first item breaks it.
    if (!fInline.empty() && fInline.back() && fFirst.back() && !fAfterKey) fInline.back() = false;
    BeforeValue();
    fText += '[';
    fFirst.push_back(true);
    // Arrays of plain values stay on one line; a container inside breaks the line.
    fInline.push_back(true);
}

void JsonWriter::EndArray() {
    // An inline array closes right after its last item, e.g. [1, 2]; an empty array closes as [].
    const bool broken = !fInline.back() && !fFirst.back();
    fFirst.pop_back();
    fInline.pop_back();
    if (broken) Newline();
    fText += ']';
}

void JsonWriter::String(const std::string& text) {
    BeforeValue();
    fText += JsonQuote(text);
}

void JsonWriter::Number(double value) {
    BeforeValue();
    fText += FormatNumber(value);
}

void JsonWriter::Integer(long long value) {
    BeforeValue();
    // Integers keep all their digits and never use exponent form.
    fText += std::to_string(value);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    fText += value ? "true" : "false";
}

void JsonWriter::Null() {
    BeforeValue();
    fText += "null";
}

}  // namespace dh
