#pragma once
// The message catalogue's table: one row per key, one column per language.

#include <map>
#include <string>

class MsgData {
public:
    struct Msg {
        std::string id;
        std::string value;
    };

    // The column of the language with this postfix ("jp", "zh_hk"); the empty postfix reads the
    // column right after id, which is Japanese. A later row with the same id wins.
    static std::map<std::string, Msg> selectMsgMap(const std::string& postfix);
};
