/*
 * Turns the XML text of an animation into a Data holding textures, interned strings and one movie
 * with its keyed objects and events. pugixml builds the tree, then parseRoot descends through it
 * while the element parsers fill the same Data. Order matters: textures are read before the movie
 * because objects look them up by name, and the frame count is set before keys and events are
 * checked against it. A fault anywhere below throws FormatError up to parseData, which discards
 * the half-filled Data and returns null with the message.
 */
#include "lwf/Data.h"

#include "engine/base/ParseNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <pugixml.hpp>
#include <stdexcept>

namespace floe::lwf {

// An id is the string's index in strings, so equal texts share one id. strings and stringMap must
// grow together, or later ids would point at the wrong text.
int Data::intern(const std::string& s) {
    auto found = stringMap.find(s);
    if (found != stringMap.end())
        return found->second;
    const int id = static_cast<int>(strings.size());
    strings.push_back(s);
    stringMap.emplace(s, id);
    return id;
}

int Data::findTexture(const std::string& filename) const {
    for (size_t i = 0; i < textures.size(); ++i)
        if (textures[i].filename == filename)
            return static_cast<int>(i);
    return -1;
}

namespace {

// Parse problems travel as this exception inside the parser only; parseData turns it into `error`.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Names the element for an error message, with whichever of the two attributes it has, for example
// <key frame="12">.
std::string describe(const pugi::xml_node& node) {
    std::string what = "<" + std::string(node.name());
    for (const char* key : {"name", "frame"}) {
        if (pugi::xml_attribute a = node.attribute(key))
            what += std::string(" ") + key + "=\"" + a.value() + "\"";
    }
    return what + ">";
}

[[noreturn]] void fail(const pugi::xml_node& node, const std::string& message) {
    throw FormatError(describe(node) + ": " + message);
}

// Unknown attributes are refused so a misspelt one cannot silently fall back to a default.
void allowOnly(const pugi::xml_node& node, std::initializer_list<const char*> names) {
    for (pugi::xml_attribute a : node.attributes()) {
        bool known = std::any_of(names.begin(), names.end(),
                                 [&](const char* n) { return std::strcmp(n, a.name()) == 0; });
        if (!known)
            fail(node, std::string("unknown attribute \"") + a.name() + "\"");
    }
}

// Only elements are checked; comments and stray text between them are passed over.
void allowChildren(const pugi::xml_node& node, std::initializer_list<const char*> names) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        bool known = std::any_of(names.begin(), names.end(),
                                 [&](const char* n) { return std::strcmp(n, child.name()) == 0; });
        if (!known)
            fail(node, std::string("unexpected element <") + child.name() + ">");
    }
}

// An attribute that is present but empty counts as missing.
std::string requireText(const pugi::xml_node& node, const char* name) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a || !*a.value())
        fail(node, std::string("missing attribute \"") + name + "\"");
    return a.value();
}

float parseFloat(const pugi::xml_node& node, const pugi::xml_attribute& a) {
    const char* text = a.value();
    const char* end = text + std::strlen(text);
    float value = 0.0f;
    if (!floe::parseFloatExact(text, end, value))
        fail(node, std::string("attribute \"") + a.name() + "\" is not a number: \"" + text + "\"");
    return value;
}

int parseInt(const pugi::xml_node& node, const pugi::xml_attribute& a) {
    const char* text = a.value();
    const char* end = text + std::strlen(text);
    int value = 0;
    auto [stop, ec] = std::from_chars(text, end, value);
    // The stop test refuses trailing characters, so "12px" fails instead of reading as 12; a
    // number too large for int fails through ec.
    if (ec != std::errc() || stop != end)
        fail(node, std::string("attribute \"") + a.name() + "\" is not a whole number: \"" + text + "\"");
    return value;
}

// The fallback covers only an absent attribute. One that is present but unreadable is an error.
float optionalFloat(const pugi::xml_node& node, const char* name, float fallback) {
    pugi::xml_attribute a = node.attribute(name);
    return a ? parseFloat(node, a) : fallback;
}

int requireInt(const pugi::xml_node& node, const char* name) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a)
        fail(node, std::string("missing attribute \"") + name + "\"");
    return parseInt(node, a);
}

Ease parseEase(const pugi::xml_node& node) {
    pugi::xml_attribute a = node.attribute("ease");
    if (!a)
        return Ease::Linear;
    const std::string v = a.value();
    if (v == "linear")
        return Ease::Linear;
    if (v == "hold")
        return Ease::Hold;
    if (v == "in")
        return Ease::In;
    if (v == "out")
        return Ease::Out;
    if (v == "in-out")
        return Ease::InOut;
    fail(node, "ease must be linear, hold, in, out or in-out, not \"" + v + "\"");
}

void parseTexture(const pugi::xml_node& node, Data& data) {
    allowOnly(node, {"name", "anchor-x", "anchor-y"});
    Texture texture;
    texture.filename = requireText(node, "name");
    // findTexture returns the first match, so a second texture of the same name could never be
    // reached by an object.
    if (data.findTexture(texture.filename) >= 0)
        fail(node, "a texture of this name is already declared");
    texture.anchorX = optionalFloat(node, "anchor-x", 0.5f);
    texture.anchorY = optionalFloat(node, "anchor-y", 0.5f);
    // The string table gets the name with ".png" added, while objects refer to the texture by the
    // bare name.
    texture.bitmapStringId = data.intern(texture.filename + ".png");
    data.textures.push_back(texture);
}

// Attributes a key leaves out keep the previous key's values, so a key names only what changes.
Keyframe parseKey(const pugi::xml_node& node, const Keyframe& previous, int frameCount) {
    allowOnly(node, {"frame", "x", "y", "scale", "scale-x", "scale-y", "rotation", "alpha", "ease"});
    // Starts from a copy of the previous key, so each fallback below is that key's value.
    Keyframe key = previous;
    key.frame = requireInt(node, "frame");
    if (key.frame < 0 || key.frame >= frameCount)
        fail(node, "frame is outside the movie (0 to " + std::to_string(frameCount - 1) + ")");
    key.x = optionalFloat(node, "x", key.x);
    key.y = optionalFloat(node, "y", key.y);
    // NaN marks an absent "scale", which leaves both inherited scales alone. The single-axis
    // attributes are read afterwards and win: scale="2" scale-y="3" gives 2 across and 3 down.
    const float scale = optionalFloat(node, "scale", std::nanf(""));
    if (!std::isnan(scale))
        key.scaleX = key.scaleY = scale;
    key.scaleX = optionalFloat(node, "scale-x", key.scaleX);
    key.scaleY = optionalFloat(node, "scale-y", key.scaleY);
    key.rotation = optionalFloat(node, "rotation", key.rotation);
    key.alpha = optionalFloat(node, "alpha", key.alpha);
    if (key.alpha < 0.0f || key.alpha > 1.0f)
        fail(node, "alpha must lie between 0 and 1");
    // Unlike the other values, the ease is not inherited: a key without one is linear even when
    // the key before it says hold.
    key.ease = parseEase(node);
    return key;
}

void parseObject(const pugi::xml_node& node, Data& data) {
    allowOnly(node, {"name", "texture"});
    allowChildren(node, {"key"});
    Object object;
    // The name is optional; pugixml gives an empty text for a missing attribute.
    object.name = node.attribute("name").value();
    const std::string textureName = requireText(node, "texture");
    object.texture = data.findTexture(textureName);
    if (object.texture < 0)
        fail(node, "texture \"" + textureName + "\" is not declared");
    // The first key inherits from a default Keyframe, so whatever it leaves out takes the defaults
    // of that type.
    Keyframe previous;
    for (pugi::xml_node keyNode : node.children("key")) {
        Keyframe key = parseKey(keyNode, previous, data.root.frameCount);
        // Frames must strictly increase, so 0, 10, 10 fails at the third key. The first key is
        // exempt, as there is nothing before it, and may sit on any frame of the movie.
        if (!object.keys.empty() && key.frame <= previous.frame)
            fail(keyNode,
                 "key frames must increase (this one follows frame " + std::to_string(previous.frame) + ")");
        object.keys.push_back(key);
        previous = key;
    }
    if (object.keys.empty())
        fail(node, "an object needs at least one <key>");
    data.root.objects.push_back(std::move(object));
}

void parseEvent(const pugi::xml_node& node, Data& data) {
    allowOnly(node, {"frame", "name"});
    Event event;
    event.frame = requireInt(node, "frame");
    if (event.frame < 0 || event.frame >= data.root.frameCount)
        fail(node, "frame is outside the movie (0 to " + std::to_string(data.root.frameCount - 1) + ")");
    event.nameStringId = data.intern(requireText(node, "name"));
    data.root.events.push_back(event);
}

void parseMovie(const pugi::xml_node& node, Data& data) {
    allowOnly(node, {"frames", "end"});
    allowChildren(node, {"object", "event"});
    // Must be set before the children are parsed, since keys and events check their frames against
    // it. With 30 frames the valid ones are 0 to 29.
    data.root.frameCount = requireInt(node, "frames");
    if (data.root.frameCount < 1)
        fail(node, "a movie needs at least one frame");
    const std::string end = requireText(node, "end");
    if (end != "stop" && end != "loop")
        fail(node, "end must be stop or loop, not \"" + end + "\"");
    data.root.loop = end == "loop";
    // No attribute sets this name, so it is the one a new Data carries. It is interned after the
    // texture names and before the event names.
    data.intern(data.root.name);
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        // allowChildren has already refused every element but object and event, so the else branch
        // can only be an event. Objects are stored in file order.
        if (std::strcmp(child.name(), "object") == 0)
            parseObject(child, data);
        else
            parseEvent(child, data);
    }
    // Events may be written in any order in the file. The stable sort keeps those on the same
    // frame in file order: frames 5, 2, 5 become 2, 5, 5 with the two fives not swapped.
    std::stable_sort(data.root.events.begin(), data.root.events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
}

void parseRoot(const pugi::xml_node& root, Data& data) {
    if (!root)
        throw FormatError("no <lwf> element");
    allowOnly(root, {"version", "width", "height", "fps"});
    allowChildren(root, {"texture", "movie"});
    if (requireInt(root, "version") != 1)
        fail(root, "only version 1 is understood");
    // A missing size or rate falls back to 0, which the checks for positive values then refuse, so
    // one message covers both cases.
    data.width = optionalFloat(root, "width", 0.0f);
    data.height = optionalFloat(root, "height", 0.0f);
    data.frameRate = optionalFloat(root, "fps", 0.0f);
    if (data.width <= 0.0f || data.height <= 0.0f)
        fail(root, "width and height must be given and positive");
    if (data.frameRate <= 0.0f)
        fail(root, "fps must be given and positive");
    // Far above any screen's rate; a larger one only makes the player walk frames nobody sees.
    if (data.frameRate > kMaxFrameRate)
        fail(root, "fps must be at most " + std::to_string(int(kMaxFrameRate)));
    // Textures get a pass of their own, so a file may declare them after the movie that uses them.
    for (pugi::xml_node texture : root.children("texture"))
        parseTexture(texture, data);
    size_t movies = 0;
    for (pugi::xml_node movie : root.children("movie")) {
        // Counted before parsing, so a second movie is refused before it can overwrite the first
        // one's frame count or add to its objects.
        if (++movies > 1)
            fail(movie, "a file holds exactly one movie");
        parseMovie(movie, data);
    }
    if (movies == 0)
        fail(root, "missing <movie>");
}

} // namespace

// error is written only on failure and keeps its old content on success, so judge the result by
// the returned pointer. Only FormatError is caught; other exceptions, such as running out of
// memory, reach the caller.
std::unique_ptr<Data> parseData(const std::string& text, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        error = std::string("not a well-formed animation file (") + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ")";
        return nullptr;
    }
    auto data = std::make_unique<Data>();
    try {
        parseRoot(doc.child("lwf"), *data);
    } catch (const FormatError& e) {
        error = e.what();
        return nullptr;
    }
    return data;
}

} // namespace floe::lwf
