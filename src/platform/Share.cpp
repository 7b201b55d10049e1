/*
 * Looks up the activity's static share method and passes title, subject and text in that order; a
 * failed lookup returns without telling the caller.
 */
#include "platform/Share.h"

#include "jni/JniHelper.h"
#include "platform/HostActivity.h"

void Share::share(const std::string& title, const std::string& subject, const std::string& text) {
    floe::JniHelper::MethodInfo method;
    if (!floe::JniHelper::getStaticMethodInfo(method, HostActivity::CLASS_NAME, floe::JniHelper::SHARE_METHOD,
                                              floe::JniHelper::SHARE_SIGNATURE))
        return;
    floe::JniHelper::callStaticVoidMethod(method, {title, subject, text});
}
