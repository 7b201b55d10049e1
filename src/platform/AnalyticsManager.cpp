/*
 * Turns game events into names and passes them to one sender, which looks up the activity's static
 * method and calls it with the name. The section and stage events differ only in the pattern they
 * fill in, and the overloads with parameters end in the same sender. No state is kept between
 * calls.
 */
#include "platform/AnalyticsManager.h"

#include "jni/JniHelper.h"
#include "platform/HostActivity.h"

#include <cstdio>

namespace {

std::string formatName(const char* pattern, int id) {
    // snprintf cuts a longer name to 63 characters; the longest pattern here,
    // section_%d_all_perfect, needs 31 with an eleven-character id.
    char name[64];
    std::snprintf(name, sizeof name, pattern, id);
    return name;
}

} // namespace

AnalyticsManager& AnalyticsManager::getInstance() {
    static AnalyticsManager instance;
    return instance;
}

void AnalyticsManager::sendOpenSection(int sectionId) {
    send(formatName("section_%d_open", sectionId));
}

void AnalyticsManager::sendSectionAllClear(int sectionId) {
    send(formatName("section_%d_all_clear", sectionId));
}

void AnalyticsManager::sendSectionAllPerfect(int sectionId) {
    send(formatName("section_%d_all_perfect", sectionId));
}

void AnalyticsManager::sendStageFailMany(int stageId) {
    send(formatName("stage_%d_fail_many", stageId));
}

void AnalyticsManager::send(const std::string& name) {
    floe::JniHelper::MethodInfo method;
    if (!floe::JniHelper::getStaticMethodInfo(method, HostActivity::CLASS_NAME,
                                              floe::JniHelper::SEND_ANALYTICS_METHOD,
                                              floe::JniHelper::SEND_ANALYTICS_SIGNATURE))
        return;
    floe::JniHelper::callStaticVoidMethod(method, {name});
}

void AnalyticsManager::send(const std::string& name, const std::map<std::string, int>&) {
    send(name);
}

void AnalyticsManager::send(const std::string& name, const std::map<std::string, std::string>&) {
    send(name);
}
