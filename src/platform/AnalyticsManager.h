#pragma once
// Usage events over the host activity's channel: each event is one call of the activity's static
// "sendAnalytics" with the event name. When the activity has no such method the event is dropped.
// Safe to call from any thread (the section events come from a worker thread).

#include <map>
#include <string>

class AnalyticsManager {
public:
    static AnalyticsManager& getInstance();

    // "section_<id>_open", "section_<id>_all_clear", "section_<id>_all_perfect", "stage_<id>_fail_many".
    static void sendOpenSection(int sectionId);
    static void sendSectionAllClear(int sectionId);
    static void sendSectionAllPerfect(int sectionId);
    static void sendStageFailMany(int stageId);

    static void send(const std::string& name);
    // The activity receives only the name; the parameters are not carried.
    static void send(const std::string& name, const std::map<std::string, int>& parameters);
    static void send(const std::string& name, const std::map<std::string, std::string>& parameters);

private:
    AnalyticsManager() = default;
};
