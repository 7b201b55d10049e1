/*
 * Holds one language's messages in memory and formats them on request. init() must run after the
 * language is decided, and again after a switch, because the map does not follow LocalizeManager
 * by itself.
 */
#include "localize/MsgManager.h"

#include "data/TextFormat.h"
#include "localize/LocalizeManager.h"
#include "ui/StringUtil.h"

#include <cstdarg>
#include <stdexcept>

MsgManager& MsgManager::getInstance() {
    static MsgManager instance;
    return instance;
}

void MsgManager::init() {
    mMessages = MsgData::selectMsgMap(LocalizeManager::getInstance().getLocalizedPostfix());
}

std::string MsgManager::getMsg(const char* key, ...) {
    auto it = mMessages.find(key);
    if (it == mMessages.end())
        throw std::out_of_range("map::at:  key not found");
    const std::string& format = it->second.value;

    va_list args;
    va_start(args, key);
    std::string text = TextFormat::vformat(format.c_str(), args);
    va_end(args);

    // Runs after formatting, so a stored line break inside an argument is converted too.
    StringUtil::replace(text, "\\r\\n", "\r\n");
    return text;
}
