// Events through the analytics service: names by event type, their parameters, and start-up.

#include "PlatformEnv.h"
#include "firebase/DynamicLinks.h"
#include "firebase/Messaging.h"
#include "platform/FirebaseDynamicLink.h"
#include "platform/FirebaseManager.h"

#include <gtest/gtest.h>

namespace {

class FirebaseManagerTest : public ::testing::Test {
protected:
    // Waiting here means that a test body starts with the start-up fetch already over, and a fetch
    // that never completes stops the test before its body runs.
    void SetUp() override {
        FirebaseManager::getInstance();
        FirebaseManager::initialize();
        ASSERT_TRUE(platformtest::CloudServices::waitForFetch());
    }
    // Created anew for each test, so the event log holds that test's events alone and can be
    // compared as a whole.
    platformtest::CloudServices cloud;
};

TEST_F(FirebaseManagerTest, EventTypesMapToTheirNames) {
    const std::pair<FirebaseManager::eventType, const char*> cases[] = {
        {FirebaseManager::SectionUnlock, "SectionUnlock"},
        {FirebaseManager::SectionAllClear, "SectionAllClear"},
        {FirebaseManager::SectionAllPerfect, "SectionAllPerfect"},
        {FirebaseManager::StageFailManyTime, "StageFailManyTime"},
        {FirebaseManager::Share, "Share"},
        {FirebaseManager::Testing, "Testing"},
    };
    // STREQ compares the characters; comparing the two const char* values directly would compare
    // addresses.
    for (const auto& [type, name] : cases)
        EXPECT_STREQ(FirebaseManager::getEventName(type), name);
    // The numbers themselves are pinned, so inserting or reordering enumerators that shifts these
    // two fails here even though the names still match.
    EXPECT_EQ(static_cast<int>(FirebaseManager::Share), 22);
    EXPECT_EQ(static_cast<int>(FirebaseManager::SectionUnlock), 10);
}

TEST_F(FirebaseManagerTest, EventsTheGameSendsAreLoggedWithTheirParameters) {
    // An event without parameters still logs an empty "parameters" object. The keys of the others
    // are logged exactly as passed, so changing the spelling of one changes the log.
    FirebaseManager::LogEvent(FirebaseManager::Share);
    FirebaseManager::LogEvent(FirebaseManager::SectionUnlock, "openSectionId", 3);
    FirebaseManager::LogEvent(FirebaseManager::SectionAllClear, "SecionaId", 2);
    FirebaseManager::LogEvent(FirebaseManager::SectionAllPerfect, "SecionaId", 2);
    FirebaseManager::LogEvent(FirebaseManager::StageFailManyTime, "stageId", 1005);
    EXPECT_EQ(cloud.analyticsLines(), (std::vector<std::string>{
                                          R"({"event":"Share","parameters":{}})",
                                          R"({"event":"SectionUnlock","parameters":{"openSectionId":3}})",
                                          R"({"event":"SectionAllClear","parameters":{"SecionaId":2}})",
                                          R"({"event":"SectionAllPerfect","parameters":{"SecionaId":2}})",
                                          R"({"event":"StageFailManyTime","parameters":{"stageId":1005}})",
                                      }));
}

TEST_F(FirebaseManagerTest, OtherFormsOfLogEvent) {
    // One integer and one text, to show that the log keeps the kinds apart: 1 is written bare and
    // "c" in quotes. The count, not the array's length, decides how much is sent: 2 sends both,
    // and 1 below sends "a" alone.
    const firebase::analytics::Parameter two[] = {{"a", 1}, {"b", "c"}};
    FirebaseManager::LogEvent(FirebaseManager::Testing, two, 2);
    FirebaseManager::LogEvent(FirebaseManager::Testing, "text", "v");
    FirebaseManager::LogEvent(FirebaseManager::Testing, "ratio", 0.25);
    // The std::string argument picks the overload that takes a free event name instead of an event
    // type.
    FirebaseManager::LogEvent(std::string("Named"));
    FirebaseManager::LogEvent(std::string("NamedWith"), two, 1);
    FirebaseManager::LogEvent(FirebaseManager::Testing, two, -1); // a negative count carries nothing
    EXPECT_EQ(cloud.analyticsLines(), (std::vector<std::string>{
                                          R"({"event":"Testing","parameters":{"a":1,"b":"c"}})",
                                          R"({"event":"Testing","parameters":{"text":"v"}})",
                                          R"({"event":"Testing","parameters":{"ratio":0.25}})",
                                          R"({"event":"Named","parameters":{}})",
                                          R"({"event":"NamedWith","parameters":{"a":1}})",
                                          R"({"event":"Testing","parameters":{}})",
                                      }));
}

TEST_F(FirebaseManagerTest, UnknownEventTypeThrowsMinusOneAndLogsNothing) {
    // Each value lies outside the named event types and reaches LogEvent through a cast. The
    // failure line sits inside the try block, so it runs only when nothing was thrown, and the
    // loop then goes on to the next value. An exception of another type than int is not caught
    // here and fails the test.
    for (int value : {0, 14, 21, 24, -1}) {
        try {
            FirebaseManager::LogEvent(static_cast<FirebaseManager::eventType>(value), "stageId", 1);
            ADD_FAILURE() << value << " must throw";
        } catch (int e) {
            EXPECT_EQ(e, -1);
        }
    }
    // Checked after the loop, so one line logged by any of the five calls would fail it.
    EXPECT_TRUE(cloud.analyticsLines().empty());
}

TEST_F(FirebaseManagerTest, InitializeStartsEveryService) {
    // Fatal on failure, because the next line dereferences the pointer.
    ASSERT_NE(firebase::App::GetInstance(), nullptr);
    EXPECT_EQ(firebase::App::GetInstance()->activity(), floe::JniHelper::getActivity());
    EXPECT_NE(firebase::messaging::GetListener(), nullptr);
    EXPECT_NE(firebase::dynamic_links::GetListener(), nullptr);
    // The fixture writes no remote configuration, so the built-in address is what remains after
    // the fetch.
    EXPECT_EQ(FirebaseRemoteConfig::getInstance().getValue("PrivacyPolicyLink"),
              FirebaseRemoteConfig::defaultPrivacyPolicyLink());
}

TEST_F(FirebaseManagerTest, ListenersDoNothingButPrintTheLink) {
    EXPECT_NO_THROW(firebase::messaging::GetListener()->OnMessage({}));
    EXPECT_NO_THROW(firebase::messaging::GetListener()->OnTokenReceived("token"));
    // Capturing has to begin before the listener runs and ends when the text is fetched below. The
    // comparison is exact, so the line break at the end and the absence of other output count too.
    testing::internal::CaptureStdout();
    firebase::dynamic_links::DynamicLink link{"https://corvalisse.invalid/open",
                                              firebase::dynamic_links::kLinkMatchStrengthStrongMatch};
    firebase::dynamic_links::GetListener()->OnDynamicLinkReceived(&link);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Received link: https://corvalisse.invalid/open\n");
}

} // namespace
