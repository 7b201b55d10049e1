/*
 * Starts the cloud services in a fixed sequence and forwards game events to the analytics service.
 * The LogEvent() overloads that take an eventType translate it through getEventName() first, while
 * those that take a string pass it on unchanged. No event is stored or queued here.
 */
#include "platform/FirebaseManager.h"

#include "firebase/App.h"
#include "jni/JniHelper.h"
#include "platform/FirebaseDynamicLink.h"
#include "platform/FirebaseMessaging.h"
#include "platform/FirebaseRemoteConfig.h"

namespace analytics = firebase::analytics;

FirebaseManager& FirebaseManager::getInstance() {
    static FirebaseManager instance;
    return instance;
}

void FirebaseManager::initialize() {
    // The app has to exist first: analytics below, and the other three services in their own
    // initialize(), dereference App::GetInstance().
    firebase::App::Create(firebase::AppOptions(), floe::JniHelper::getEnv(), floe::JniHelper::getActivity());
    analytics::Initialize(*firebase::App::GetInstance());
    FirebaseRemoteConfig::getInstance().initialize();
    FirebaseMessaging::getInstance().initialize();
    FirebaseDynamicLink::getInstance().initialize();
}

const char* FirebaseManager::getEventName(eventType type) {
    switch (type) {
    case SectionUnlock:
        return "SectionUnlock";
    case SectionAllClear:
        return "SectionAllClear";
    case SectionAllPerfect:
        return "SectionAllPerfect";
    case StageFailManyTime:
        return "StageFailManyTime";
    case Share:
        return "Share";
    case Testing:
        return "Testing";
    }
    // Reached only by a value that matches no enumerator, since each case returns. The thrown
    // object is an int, so a handler for std::exception does not catch it.
    throw -1;
}

void FirebaseManager::LogEvent(eventType type) {
    analytics::LogEvent(getEventName(type));
}

void FirebaseManager::LogEvent(eventType type, const analytics::Parameter* parameters, int count) {
    // A zero or negative count becomes 0 before it reaches the service; -1 cast straight to size_t
    // would be an enormous length.
    analytics::LogEvent(getEventName(type), parameters, count > 0 ? static_cast<size_t>(count) : 0);
}

void FirebaseManager::LogEvent(eventType type, const char* parameterName, const char* value) {
    analytics::LogEvent(getEventName(type), parameterName, value);
}

void FirebaseManager::LogEvent(eventType type, const char* parameterName, double value) {
    analytics::LogEvent(getEventName(type), parameterName, value);
}

void FirebaseManager::LogEvent(eventType type, const char* parameterName, int value) {
    analytics::LogEvent(getEventName(type), parameterName, value);
}

void FirebaseManager::LogEvent(std::string name) {
    analytics::LogEvent(name.c_str());
}

void FirebaseManager::LogEvent(std::string name, const analytics::Parameter* parameters, int count) {
    analytics::LogEvent(name.c_str(), parameters, count > 0 ? static_cast<size_t>(count) : 0);
}
