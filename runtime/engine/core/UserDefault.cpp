#include "engine/core/UserDefault.h"

#include "engine/core/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace floe {

UserDefault& UserDefault::getInstance() {
    static UserDefault instance;
    return instance;
}

void UserDefault::setFilePath(const std::string& path) {
    std::lock_guard lock(mMutex);
    mPath = path;
    // Resetting both flags makes the next access load the new path and lifts a save block that
    // belonged to the old file.
    mLoaded = false;
    mSaveBlocked = false;
    mEntries.clear();
}

std::string UserDefault::getFilePath() {
    std::lock_guard lock(mMutex);
    if (mPath.empty())
        mPath = FileUtils::getInstance().getWritablePath() + "UserDefault.xml";
    return mPath;
}

namespace {

// Values come back byte for byte: no line-end conversion, whitespace-only strings kept.
constexpr unsigned kParseFlags = (pugi::parse_default | pugi::parse_ws_pcdata) & ~pugi::parse_eol;

// Exactly one element at the top, <settings>: anything else was not written by this store.
bool isSettingsDocument(const pugi::xml_document& doc) {
    // Only elements count, so other kinds of node at the top do no harm. Two <settings> elements
    // give 2 and are refused, and a single element of another name fails the child lookup.
    int elements = 0;
    for (pugi::xml_node node : doc.children())
        if (node.type() == pugi::node_element)
            ++elements;
    return elements == 1 && doc.child("settings");
}

void readEntries(const pugi::xml_document& doc, std::map<std::string, UserDefault::Entry>& entries) {
    // When a key appears twice the later entry wins. A missing attribute reads as an empty string.
    for (pugi::xml_node e : doc.child("settings").children("entry"))
        entries[e.attribute("key").as_string()] = {e.attribute("type").as_string(), e.text().as_string()};
}

bool readWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    // An empty file is read successfully as empty text; it is the parser that then refuses it for
    // having no root element.
    return !in.bad();
}

} // namespace

bool UserDefault::parseSettings(const std::string& text, std::map<std::string, Entry>& entries,
                                std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), kParseFlags);
    if (!result) {
        error = result.description();
        return false;
    }
    if (!isSettingsDocument(doc)) {
        error = "its root element is not one <settings>";
        return false;
    }
    // Entries are touched only after both checks pass, so a refused text leaves the caller's map
    // as it was.
    readEntries(doc, entries);
    return true;
}

void UserDefault::loadIfNeeded() {
    if (mLoaded)
        return;
    mLoaded = true;
    if (mPath.empty())
        mPath = FileUtils::getInstance().getWritablePath() + "UserDefault.xml";
    namespace fs = std::filesystem;
    std::error_code ec;
    const bool there = fs::exists(mPath, ec);
    if (ec) {
        // The folder cannot be looked into (a loop of links, no permission): whatever file may be
        // there can neither be read nor kept aside, so nothing is written over it either.
        blockSaving("cannot be reached: " + ec.message(), "");
        return;
    }
    if (!there)
        return; // nothing stored yet
    // A file that is there but cannot be opened (or is no file) is as unreadable as one that does
    // not parse, or one written by something else.
    std::string problem;
    std::string text;
    if (!fs::is_regular_file(mPath, ec) || !readWholeFile(mPath, text))
        problem = "it cannot be opened or read";
    else if (parseSettings(text, mEntries, problem))
        return;
    mEntries.clear();
    // Keep the unreadable file for inspection rather than overwriting it with defaults, and
    // never over an earlier one.
    std::string aside = mPath + ".unreadable";
    for (int n = 1; fs::exists(aside, ec) && !ec; ++n)
        aside = mPath + ".unreadable." + std::to_string(n);
    const int moveError = ec ? 0 : (std::rename(mPath.c_str(), aside.c_str()) == 0 ? 0 : errno);
    if (ec || moveError) {
        // It cannot even be moved: leave it as it is and save nothing over it.
        blockSaving("is unreadable (" + problem + ") and cannot be moved aside",
                    ec ? ec.message() : std::strerror(moveError));
        return;
    }
    std::fprintf(stderr, "UserDefault: %s is unreadable (%s); moved aside to %s\n", mPath.c_str(),
                 problem.c_str(), aside.c_str());
}

void UserDefault::blockSaving(const std::string& what, const std::string& why) {
    mSaveBlocked = true;
    std::fprintf(stderr, "UserDefault: %s %s%s%s; settings will not be saved\n", mPath.c_str(), what.c_str(),
                 why.empty() ? "" : ": ", why.c_str());
}

std::optional<std::string> UserDefault::find(const std::string& key) {
    loadIfNeeded();
    auto it = mEntries.find(key);
    if (it == mEntries.end())
        return std::nullopt;
    // Hands out a copy, which stays valid after the caller lets go of the mutex.
    return it->second.value;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    std::lock_guard lock(mMutex);
    auto v = find(key);
    if (!v)
        return defaultValue;
    try {
        // The stored type is not checked, only the text: "12abc" gives 12, while "abc" or a number
        // too large for int throws and gives the default.
        return std::stoi(*v);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    std::lock_guard lock(mMutex);
    auto v = find(key);
    // Only what setBoolForKey writes is a stored value; anything else (an edited or damaged file)
    // is as good as nothing stored.
    if (v == "true")
        return true;
    if (v == "false")
        return false;
    return defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::lock_guard lock(mMutex);
    auto v = find(key);
    return v ? *v : defaultValue;
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    store(key, "int", std::to_string(value));
}
void UserDefault::setBoolForKey(const std::string& key, bool value) {
    store(key, "bool", value ? "true" : "false");
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store(key, "string", value);
}

void UserDefault::store(const std::string& key, const std::string& type, const std::string& value) {
    std::lock_guard lock(mMutex);
    // Load before changing: save() writes the whole map, so entries still only on disk would
    // otherwise be lost.
    loadIfNeeded();
    mEntries[key] = {type, value};
    save();
}

void UserDefault::save() {
    // While saving is blocked, new values still live in the map and can be read until the process
    // ends or the path changes.
    if (mSaveBlocked)
        return;
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("settings");
    for (const auto& [key, entry] : mEntries) {
        pugi::xml_node e = root.append_child("entry");
        e.append_attribute("key") = key.c_str();
        e.append_attribute("type") = entry.type.c_str();
        e.text() = entry.value.c_str();
    }
    std::ostringstream out;
    doc.save(out, "  ");
    if (!FileUtils::writeFileAtomically(mPath, out.str()))
        std::fprintf(stderr, "UserDefault: could not save %s\n", mPath.c_str());
}

} // namespace floe
