#include "platform/AdvertiseManager.h"

#include "localize/MsgManager.h"
#include "platform/FirebaseRemoteConfig.h"
#include "platform/Share.h"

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
    const std::string text = msg.getMsg("share_text", link.c_str());
    Share::share(title, subject, text);
}
