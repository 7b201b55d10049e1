#include "localize/MsgManager.h"

#include "localize/LocalizeManager.h"
#include "ui/StringUtil.h"

#include <cstdarg>
#include <cstdio>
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
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format.c_str(), copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format.c_str(), args);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(args);

    StringUtil::replace(text, "\\r\\n", "\r\n");
    return text;
}
