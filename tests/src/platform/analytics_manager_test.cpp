// The activity's analytics channel: one "sendAnalytics" call per event, with the formatted name.

#include "PlatformEnv.h"
#include "platform/AnalyticsManager.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using Calls = std::vector<std::vector<std::string>>;

// All calls come from one thread, so the list is compared in order. The parameters given with the
// last two events do not reach the activity: its method receives the name alone.
TEST(AnalyticsManagerTest, EachOperationSendsItsEventName) {
    platformtest::ActivityRecorder activity(floe::JniHelper::SEND_ANALYTICS_METHOD,
                                            floe::JniHelper::SEND_ANALYTICS_SIGNATURE);
    AnalyticsManager::sendOpenSection(3);
    AnalyticsManager::sendSectionAllClear(12);
    AnalyticsManager::getInstance().sendSectionAllPerfect(1);
    AnalyticsManager::sendStageFailMany(1001);
    AnalyticsManager::send("free_name");
    AnalyticsManager::send("with_ints", {{"a", 1}});
    AnalyticsManager::send("with_texts", {{"a", "b"}});
    EXPECT_EQ(activity.calls(), (Calls{{"section_3_open"},
                                       {"section_12_all_clear"},
                                       {"section_1_all_perfect"},
                                       {"stage_1001_fail_many"},
                                       {"free_name"},
                                       {"with_ints"},
                                       {"with_texts"}}));
}

TEST(AnalyticsManagerTest, WithoutTheActivityMethodEventsAreDropped) {
    // Removes the receiver, so the send below finds no method to call and has to return without
    // throwing.
    floe::JniHelper::unregisterStaticMethod(HostActivity::CLASS_NAME,
                                            floe::JniHelper::SEND_ANALYTICS_METHOD,
                                            floe::JniHelper::SEND_ANALYTICS_SIGNATURE);
    EXPECT_NO_THROW(AnalyticsManager::sendOpenSection(2));
    // Undoes the removal, which would otherwise carry over into later tests of the same process.
    floe::JniHelper::resetStaticMethods();
}

TEST(AnalyticsManagerTest, SectionEventsCanBeSentFromAWorkerThread) {
    platformtest::ActivityRecorder activity(floe::JniHelper::SEND_ANALYTICS_METHOD,
                                            floe::JniHelper::SEND_ANALYTICS_SIGNATURE);
    std::thread worker([] {
        AnalyticsManager::sendOpenSection(4);
        AnalyticsManager::sendSectionAllClear(3);
        AnalyticsManager::sendSectionAllPerfect(3);
    });
    // Sent from the main thread while the worker may still be sending, so the recorder can be
    // entered from both at once.
    AnalyticsManager::sendStageFailMany(2005);
    // Joining first guarantees that all three of the worker's calls are recorded before the list
    // is copied.
    worker.join();
    auto calls = activity.calls();
    // The order in which the two threads' calls arrive is not fixed, so the list is sorted and the
    // expected names are written in sorted order.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (Calls{{"section_3_all_clear"},
                            {"section_3_all_perfect"},
                            {"section_4_open"},
                            {"stage_2005_fail_many"}}));
}

} // namespace
