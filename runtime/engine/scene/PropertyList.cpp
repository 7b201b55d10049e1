/*
 * Turns property-list XML into a tree of PlistValue. parsePropertyList lets pugixml build the
 * document, checks the root and hands its first child element to parseValue, which calls itself
 * for array items and dict values, one depth higher per level. The first failure ends the parse:
 * false travels up through the recursion, dict levels put their key in front of the message, and
 * the caller gets nullopt, not a partial tree.
 */
#include "engine/scene/PropertyList.h"

#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

namespace floe {

// Scans the keys in file order, so the first of two equal keys wins. The pointer leads into
// `values`: it is valid only while this value lives and the vector is not changed.
const PlistValue* PlistValue::find(const std::string& key) const {
    if (type != Type::Dict)
        return nullptr;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            return &values[i];
    return nullptr;
}

namespace {

// Accepts text only when strtod consumes it up to trailing whitespace: "12 " passes, "12px" stops
// at the p and fails, and an empty element fails because nothing was consumed.
bool parseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    if (end == text)
        return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')
        ++end;
    return *end == '\0';
}

// Sheets nest three or four levels deep. The reader recurses once per level (and so does the value's
// destructor), so a hostile file nested tens of thousands deep must be refused, not followed.
constexpr int kMaxDepth = 64;
// Doubles as a marker: the dict branch of parseValue recognises a depth error by this prefix, so
// the message built there must keep starting with it.
const char* const kTooDeep = "values nested deeper than ";

// The top value has depth 1, so level 64 is still read and level 65 is refused. After a false
// return `out` may be half filled; the callers here discard it.
bool parseValue(const pugi::xml_node& node, PlistValue& out, std::string& error, int depth) {
    const std::string name = node.name();
    if (depth > kMaxDepth) {
        error = kTooDeep + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    if (name == "string" || name == "date" || name == "data") {
        out.type = name == "string" ? PlistValue::Type::String
                   : name == "date" ? PlistValue::Type::Date
                                    : PlistValue::Type::Data;
        out.text = node.text().get();
        return true;
    }
    if (name == "integer" || name == "real") {
        out.type = name == "integer" ? PlistValue::Type::Integer : PlistValue::Type::Real;
        out.text = node.text().get();
        if (!parseNumber(out.text.c_str(), out.number)) {
            error = "<" + name + "> holds \"" + out.text + "\", which is not a number";
            return false;
        }
        return true;
    }
    if (name == "true" || name == "false") {
        out.type = PlistValue::Type::Boolean;
        out.boolean = name == "true";
        return true;
    }
    if (name == "array") {
        out.type = PlistValue::Type::Array;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element)
                continue;
            PlistValue value;
            if (!parseValue(child, value, error, depth + 1))
                return false;
            out.values.push_back(std::move(value));
        }
        return true;
    }
    if (name == "dict") {
        out.type = PlistValue::Type::Dict;
        std::string pendingKey;
        // A separate flag is needed because an empty <key> is a legal name, so an empty pendingKey
        // cannot mean that no key is waiting.
        bool havePendingKey = false;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element)
                continue;
            if (std::strcmp(child.name(), "key") == 0) {
                if (havePendingKey) {
                    error = "key \"" + pendingKey + "\" has no value";
                    return false;
                }
                pendingKey = child.text().get();
                havePendingKey = true;
                continue;
            }
            if (!havePendingKey) {
                error = std::string("<") + child.name() + "> in a dict without a key";
                return false;
            }
            PlistValue value;
            // The path is built from the inside out as the recursion unwinds, giving messages such
            // as: under "frames": under "a.png": unknown element <foo>.
            if (!parseValue(child, value, error, depth + 1)) {
                // The path to a too-deep value would be as long as the nesting: it is left out.
                if (error.rfind(kTooDeep, 0) != 0)
                    error = "under \"" + pendingKey + "\": " + error;
                return false;
            }
            // Key and value are appended together, and only once the value has parsed, which keeps
            // keys[i] paired with values[i]. A repeated key is stored again, not merged.
            out.keys.push_back(pendingKey);
            out.values.push_back(std::move(value));
            havePendingKey = false;
        }
        // Catches a key that is the last element of the dict; the check inside the loop only sees
        // a key followed by another key.
        if (havePendingKey) {
            error = "key \"" + pendingKey + "\" has no value";
            return false;
        }
        return true;
    }
    error = "unknown element <" + name + ">";
    return false;
}

} // namespace

std::optional<PlistValue> parsePropertyList(const std::string& xml, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("malformed XML at byte ") + std::to_string(parsed.offset) + ": " +
                parsed.description();
        return std::nullopt;
    }
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "plist") != 0) {
        error = std::string("the document is <") + root.name() + ">, not <plist>";
        return std::nullopt;
    }
    pugi::xml_node top =
        root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (!top) {
        error = "<plist> is empty";
        return std::nullopt;
    }
    PlistValue value;
    if (!parseValue(top, value, error, 1))
        return std::nullopt;
    return value;
}

} // namespace floe
