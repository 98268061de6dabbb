// Reads a value of the line-type JSON exactly as the property tree's stream translator does in the
// classic locale (white space around the value allowed, nothing else after it, booleans also as
// words), but through one string stream kept per thread: building a stream for every value made
// reading the definition file at start-up several times slower than parsing it.
#pragma once

#include <boost/optional.hpp>
#include <boost/property_tree/stream_translator.hpp>
#include <ios>
#include <locale>
#include <sstream>
#include <string>

std::istringstream& ClassicValueStream(const std::string& text);

template <class T>
class ClassicValueReader {
public:
    using internal_type = std::string;
    using external_type = T;

    boost::optional<T> get_value(const std::string& text) const {
        std::istringstream& stream = ClassicValueStream(text);
        T value{};
        boost::property_tree::customize_stream<char, std::char_traits<char>, T>::extract(stream, value);
        if (stream.fail() || stream.bad() || stream.get() != std::char_traits<char>::eof()) return boost::none;
        return value;
    }
};
