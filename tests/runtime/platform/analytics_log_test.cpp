// Analytics events as JSON lines in the writable directory.

#include "TempDir.h"
#include "firebase/Analytics.h"

#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

namespace analytics = firebase::analytics;
using analytics::Parameter;

// Checks analytics events from formatting to the log file. FormatEvent is tested as a pure
// function, while LogEvent is tested by reading back the file it leaves in the temporary
// directory. SetUp starts the service and TearDown stops it, so a test that calls Terminate itself
// has to cope with a second call at the end. The directory is a member, so it exists before SetUp
// runs and outlives TearDown.
class AnalyticsLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        analytics::Initialize(*firebase::App::Create(firebase::AppOptions(), nullptr, nullptr));
    }
    void TearDown() override { analytics::Terminate(); }
    std::vector<std::string> logged() const { return tmp.lines(analytics::kEventLogFileName); }
    platformtest::TempWritableDir tmp;
};

TEST_F(AnalyticsLogTest, EventsAndTheirParametersBecomeJsonLines) {
    // The names are deliberately not in alphabetical order: the expected line keeps b_int before
    // a_text, so parameters must be written in the order given.
    const Parameter mixed[] = {{"b_int", 7}, {"a_text", "x"}, {"c_double", 0.5}};
    const Parameter awkward[] = {{"text", "quote \" backslash \\ line\nbreak"}};
    // JSON has no notation for NaN; the value is expected as null and the parameter stays in the
    // line.
    const Parameter nan[] = {{"value", std::numeric_limits<double>::quiet_NaN()}};
    // The byte FF can't occur in UTF-8. It is expected to become EF BF BD, the encoding of the
    // replacement character U+FFFD, with the text before it kept.
    const Parameter badUtf8[] = {{"value", "ok\xff"}};
    const struct {
        std::string line;
        const char* expected;
    } cases[] = {
        {analytics::FormatEvent("Share", nullptr, 0), R"({"event":"Share","parameters":{}})"},
        {analytics::FormatEvent("E", mixed, 3),
         R"({"event":"E","parameters":{"b_int":7,"a_text":"x","c_double":0.5}})"},
        {analytics::FormatEvent("E", awkward, 1),
         R"({"event":"E","parameters":{"text":"quote \" backslash \\ line\nbreak"}})"},
        {analytics::FormatEvent("E", nan, 1), R"({"event":"E","parameters":{"value":null}})"},
        {analytics::FormatEvent("E", badUtf8, 1),
         "{\"event\":\"E\",\"parameters\":{\"value\":\"ok\xEF\xBF\xBD\"}}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line, c.expected);
}

TEST_F(AnalyticsLogTest, EveryFormOfLogEventAppendsOneLine) {
    analytics::LogEvent("Share");
    analytics::LogEvent("SectionUnlock", "openSectionId", 3);
    // 2 to the power 40 is 1099511627776, which a 32-bit integer could not hold, so this catches
    // any narrowing on the way to the file.
    analytics::LogEvent("E", "big", int64_t{1} << 40);
    analytics::LogEvent("E", "ratio", 1.25);
    // The line break has to reach the file as a backslash and an n; a raw one would make logged()
    // return two entries for this event.
    analytics::LogEvent("E", "name", "a\nb");
    const Parameter two[] = {{"x", 1}, {"y", "z"}};
    analytics::LogEvent("E", two, 2);
    EXPECT_EQ(logged(), (std::vector<std::string>{
                            R"({"event":"Share","parameters":{}})",
                            R"({"event":"SectionUnlock","parameters":{"openSectionId":3}})",
                            R"({"event":"E","parameters":{"big":1099511627776}})",
                            R"({"event":"E","parameters":{"ratio":1.25}})",
                            R"({"event":"E","parameters":{"name":"a\nb"}})",
                            R"({"event":"E","parameters":{"x":1,"y":"z"}})",
                        }));
}

TEST_F(AnalyticsLogTest, EventsOutsideInitializeAreDroppedAndExistingLinesKept) {
    // Puts a line in the log before the service restarts, so a restart that truncated the file
    // instead of appending would lose it.
    tmp.write(analytics::kEventLogFileName, "{\"event\":\"earlier\",\"parameters\":{}}\n");
    analytics::Terminate();
    testing::internal::CaptureStderr();
    analytics::LogEvent("Dropped");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not initialized"), std::string::npos);
    analytics::Initialize(*firebase::App::GetInstance());
    analytics::LogEvent("Kept");
    EXPECT_EQ(logged(), (std::vector<std::string>{R"({"event":"earlier","parameters":{}})",
                                                  R"({"event":"Kept","parameters":{}})"}));
}

TEST_F(AnalyticsLogTest, UnwritableLogIsReportedNotThrown) {
    // A directory can't be opened as a file for writing, whatever the user's permissions, so this
    // failure also occurs when the tests run as root.
    std::filesystem::create_directory(tmp.path(analytics::kEventLogFileName)); // a folder in the way
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(analytics::LogEvent("E"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot open"), std::string::npos);
}

TEST_F(AnalyticsLogTest, EventsFromSeveralThreadsStayWholeLines) {
    constexpr int threads = 4, perThread = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([t] {
            // Numbers don't overlap between workers: with 200 events each, worker 0 sends 0 to 199
            // and worker 3 sends 600 to 799.
            for (int i = 0; i < perThread; ++i)
                analytics::LogEvent("Worker", "n", t * perThread + i);
        });
    for (auto& w : workers)
        w.join();
    const auto lines = logged();
    ASSERT_EQ(lines.size(), static_cast<size_t>(threads * perThread));
    std::set<int> seen;
    // parse throws on a line torn or merged by interleaved writes. Together with the line count,
    // 800 distinct numbers mean that no event was lost or written twice.
    for (const auto& line : lines)
        seen.insert(nlohmann::json::parse(line).at("parameters").at("n").get<int>());
    EXPECT_EQ(seen.size(), static_cast<size_t>(threads * perThread));
}

} // namespace
