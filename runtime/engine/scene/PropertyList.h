#pragma once
// The XML property-list format that sprite-sheet tools write: nested dict / array of string,
// integer, real, true/false, date and data values.

#include <optional>
#include <string>
#include <vector>

namespace floe {

struct PlistValue {
    enum class Type { String, Integer, Real, Boolean, Date, Data, Dict, Array };

    Type type = Type::String;
    std::string text;     // String, Date and Data as written
    double number = 0.0;  // Integer and Real
    bool boolean = false; // Boolean
    // Dict: keys[i] names values[i], in file order. Array: values only.
    std::vector<std::string> keys;
    std::vector<PlistValue> values;

    bool isDict() const { return type == Type::Dict; }
    bool isNumber() const { return type == Type::Integer || type == Type::Real; }
    // The value under `key` of a dict; nullptr when absent or when this is not a dict.
    const PlistValue* find(const std::string& key) const;
};

// Parses a whole property-list document and returns its top value; nullopt with `error` set when
// the XML is malformed or holds something a property list cannot.
std::optional<PlistValue> parsePropertyList(const std::string& xml, std::string& error);

} // namespace floe
