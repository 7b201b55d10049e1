#include "platform/AdvertiseManager.h"

#include "localize/MsgManager.h"
#include "platform/FirebaseRemoteConfig.h"
#include "platform/Share.h"

namespace {

bool hasLink(const std::string& link) {
    return link.find_first_not_of(" \t\r\n") != std::string::npos;
}

// The share text with no link configured. A line that holds nothing but the link is left out
// whole, so the text never ends in an empty or dead line; a link inside a sentence just goes.
std::string withoutLinkLine(MsgManager& msg) {
    const char marker = '\x01';
    std::string text = msg.getMsg("share_text", std::string(1, marker).c_str());
    const size_t at = text.find(marker);
    if (at == std::string::npos)
        return text;
    const size_t previousBreak = text.rfind('\n', at);
    const size_t lineStart = previousBreak == std::string::npos ? 0 : previousBreak + 1;
    const size_t lineEnd = text.find('\n', at);
    const std::string line =
        text.substr(lineStart, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart);
    if (line.find_first_not_of(std::string(" \t\r") + marker) != std::string::npos)
        return text.erase(at, 1);
    if (lineEnd != std::string::npos)
        return text.erase(lineStart, lineEnd + 1 - lineStart);
    // The last line: the line break before it goes too.
    size_t cut = lineStart;
    if (previousBreak != std::string::npos) {
        cut = previousBreak;
        if (cut > 0 && text[cut - 1] == '\r')
            --cut;
    }
    return text.erase(cut);
}

} // namespace

AdvertiseManager& AdvertiseManager::getInstance() {
    static AdvertiseManager instance;
    return instance;
}

void AdvertiseManager::shareApp() {
    MsgManager& msg = MsgManager::getInstance();
    const std::string title = msg.getMsg("share_title");
    const std::string subject = msg.getMsg("share_subject");
    const std::string link =
        FirebaseRemoteConfig::getInstance().getValue(FirebaseRemoteConfig::KEY_SHARE_LINK_ANDROID);
    // The link is an argument, never part of the format: a remote value cannot change the formatting.
    const std::string text = hasLink(link) ? msg.getMsg("share_text", link.c_str()) : withoutLinkLine(msg);
    Share::share(title, subject, text);
}
