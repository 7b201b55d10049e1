#pragma once
// Every text the player reads: the current language's column of the msg table, loaded once the
// database is complete and handed out by key, formatted printf-style.

#include "data/MsgData.h"

#include <map>
#include <string>

class MsgManager {
public:
    static MsgManager& getInstance();

    // Loads the current language's texts (replacing what was loaded before).
    void init();
    // The text of key with the arguments filled in printf-style (pass C strings for %s). A line
    // break is stored as the four characters \r\n and comes back as CR LF. Throws
    // std::out_of_range for a key that is not in the catalogue.
    std::string getMsg(const char* key, ...);

private:
    MsgManager() = default;
    std::map<std::string, MsgData::Msg> mMessages;
};
