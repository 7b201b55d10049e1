#pragma once
// Usage events through the analytics service, and the start of all the cloud services.

#include "firebase/Analytics.h"

#include <string>

class FirebaseManager {
public:
    // The events the game logs; the value selects the event name.
    enum eventType {
        SectionUnlock = 10,     // "openSectionId"
        SectionAllClear = 11,   // "SecionaId"
        SectionAllPerfect = 12, // "SecionaId"
        StageFailManyTime = 13, // "stageId"
        Share = 22,
        Testing = 23,
    };

    static FirebaseManager& getInstance();

    // Once at start-up: the app, analytics, remote configuration, messaging and dynamic links.
    static void initialize();

    // The event name of type; any value outside the table throws the integer -1.
    static const char* getEventName(eventType type);

    static void LogEvent(eventType type);
    static void LogEvent(eventType type, const firebase::analytics::Parameter* parameters, int count);
    static void LogEvent(eventType type, const char* parameterName, const char* value);
    static void LogEvent(eventType type, const char* parameterName, double value);
    static void LogEvent(eventType type, const char* parameterName, int value);
    static void LogEvent(std::string name);
    static void LogEvent(std::string name, const firebase::analytics::Parameter* parameters, int count);

private:
    FirebaseManager() = default;
};
