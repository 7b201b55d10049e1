#pragma once
// The persistent key-value store: integers, booleans and strings by key. Every write is saved at
// once, atomically, so a crash keeps either the old or the new file. Safe to use from any thread.
// A settings file that cannot be read (not XML, cut short, another root element, not openable) is
// moved aside as "<file>.unreadable[.n]" and the store starts empty; one that cannot even be moved
// (a read-only folder), or a folder that cannot be looked into at all (a loop of symbolic links),
// is left alone and never written over: the store then keeps its values in memory only. A stored
// boolean other than "true" or "false" reads as the default.

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace floe {

class UserDefault {
public:
    struct Entry {
        std::string type; // "int", "bool" or "string"
        std::string value;
    };

    static UserDefault& getInstance();

    // The reader of the settings file, on its text: the entries by key, or false with the reason the
    // text cannot be read (the store then keeps the file aside).
    static bool parseSettings(const std::string& text, std::map<std::string, Entry>& entries,
                              std::string& error);

    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setStringForKey(const std::string& key, const std::string& value);

    // The settings file; "UserDefault.xml" in the writable directory unless set. Setting it drops
    // what is in memory and reads that file on next use (tests use this for a fresh store).
    void setFilePath(const std::string& path);
    std::string getFilePath();

private:
    UserDefault() = default;
    void loadIfNeeded();
    // Says on stderr that the file `what` (why) and that nothing will be saved over it.
    void blockSaving(const std::string& what, const std::string& why);
    std::optional<std::string> find(const std::string& key);
    void store(const std::string& key, const std::string& type, const std::string& value);
    void save();

    std::mutex mMutex;
    std::string mPath;
    bool mLoaded = false;
    bool mSaveBlocked = false; // an unreadable file could not be moved aside: never write over it
    std::map<std::string, Entry> mEntries;
};

} // namespace floe
