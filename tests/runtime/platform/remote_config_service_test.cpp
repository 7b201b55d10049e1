// Remote configuration on desktop: defaults, the local file, and fetches completing on a worker.

#include "TempDir.h"
#include "firebase/RemoteConfig.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

namespace rc = firebase::remote_config;

// Tests remote configuration whose fetch reads a JSON file from the temporary directory. Values
// pass through three stages: SetDefaults supplies the first answers, Fetch reads the file on a
// worker and holds the result back, and ActivateFetched makes that result visible to GetString and
// GetKeys. A failed fetch leaves nothing to activate, so the earlier values stay. SetUp starts the
// service with two defaults and TearDown ends it, also after a test that has already called
// Terminate.
class RemoteConfigServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        rc::Initialize(*firebase::App::Create(firebase::AppOptions(), nullptr, nullptr));
        const rc::ConfigKeyValue defaults[] = {{"Link", "https://default.example/"}, {"Other", "o"}};
        rc::SetDefaults(defaults, 2);
    }
    void TearDown() override { rc::Terminate(); }

    // Runs a fetch to its end and returns it.
    firebase::Future<void> fetchAndWait() {
        firebase::Future<void> f = rc::Fetch(0);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so can't be used
        // in a function that returns a future.
        EXPECT_TRUE(platformtest::waitUntil([&] { return f.status() == firebase::kFutureStatusComplete; }));
        return f;
    }
    platformtest::TempWritableDir tmp;
};

TEST_F(RemoteConfigServiceTest, DefaultsAnswerUntilAFetchIsActivated) {
    EXPECT_EQ(rc::GetKeys(), (std::vector<std::string>{"Link", "Other"}));
    EXPECT_EQ(rc::GetString("Link"), "https://default.example/");
    EXPECT_EQ(rc::GetString("Missing"), "");
    // A null key is answered like an unknown one, with an empty string.
    EXPECT_EQ(rc::GetString(nullptr), "");

    // The file overrides Link, adds New and leaves out Other. After activation the keys are
    // therefore the union of file and defaults, and Other still answers "o" from its default.
    tmp.write(rc::kRemoteConfigFileName, R"({"Link": "https://fetched.example/", "New": "n"})");
    auto f = fetchAndWait();
    EXPECT_EQ(f.error(), rc::kFetchErrorNone);
    EXPECT_EQ(rc::GetString("Link"), "https://default.example/") << "fetched values wait for activation";
    ASSERT_TRUE(rc::ActivateFetched());
    EXPECT_FALSE(rc::ActivateFetched()) << "nothing new the second time";
    EXPECT_EQ(rc::GetKeys(), (std::vector<std::string>{"Link", "New", "Other"}));
    EXPECT_EQ(rc::GetString("Link"), "https://fetched.example/");
    EXPECT_EQ(rc::GetString("Other"), "o");
    EXPECT_EQ(rc::GetInfo().last_fetch_status, rc::kLastFetchStatusSuccess);
    EXPECT_GT(rc::GetInfo().fetch_time, 0u);
}

TEST_F(RemoteConfigServiceTest, MissingOrMalformedFileFailsTheFetchAndKeepsTheValues) {
    // The temporary directory starts empty, so there is no file to read yet.
    auto missing = fetchAndWait();
    EXPECT_EQ(missing.error(), rc::kFetchErrorNoConfig);
    EXPECT_FALSE(rc::ActivateFetched());

    const std::string malformed = "{\"Link\": \"https://evil.example/\",\n  \"Other\": }";
    tmp.write(rc::kRemoteConfigFileName, malformed);
    testing::internal::CaptureStderr();
    auto bad = fetchAndWait();
    // The capture can end here because fetchAndWait returns only after completion. The worker
    // therefore has to print its message before it completes the future.
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bad.error(), rc::kFetchErrorMalformed);
    EXPECT_NE(bad.error_message().find(tmp.path(rc::kRemoteConfigFileName)), std::string::npos);
    EXPECT_NE(bad.error_message().find("line 2"), std::string::npos) << bad.error_message();
    EXPECT_NE(printed.find(bad.error_message()), std::string::npos);
    EXPECT_FALSE(rc::ActivateFetched());
    EXPECT_EQ(rc::GetString("Link"), "https://default.example/");
    EXPECT_EQ(rc::GetInfo().last_fetch_status, rc::kLastFetchStatusFailure);
    EXPECT_EQ(tmp.read(rc::kRemoteConfigFileName), malformed) << "the file is left as it was";
}

TEST_F(RemoteConfigServiceTest, ANumberOutOfRangeFailsTheFetchInsteadOfEndingTheProcess) {
    // 1e400 is valid JSON grammar but exceeds the largest double, about 1.8e308. nlohmann::json
    // reports this as out_of_range, not parse_error, so a handler for parse errors alone would let
    // it escape from the worker thread and terminate the program.
    tmp.write(rc::kRemoteConfigFileName, R"({"Link": "https://evil.example/", "a": 1e400})");
    testing::internal::CaptureStderr();
    auto bad = fetchAndWait();
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bad.error(), rc::kFetchErrorMalformed);
    EXPECT_NE(printed.find("1e400"), std::string::npos) << printed;
    EXPECT_FALSE(rc::ActivateFetched());
    EXPECT_EQ(rc::GetString("Link"), "https://default.example/");
}

TEST_F(RemoteConfigServiceTest, FileParsing) {
    std::map<std::string, std::string> values;
    std::string error;
    // Numbers and booleans are accepted and turned into their JSON text, so 12 becomes "12" and
    // true becomes "true".
    ASSERT_TRUE(rc::ParseConfig(R"({"s": "t", "n": 12, "f": 1.5, "b": true, "e": ""})", values, error))
        << error;
    EXPECT_EQ(values, (std::map<std::string, std::string>{
                          {"s", "t"}, {"n", "12"}, {"f", "1.5"}, {"b", "true"}, {"e", ""}}));
    // values still holds the five entries from above; finding it empty shows that a successful
    // parse replaces the output rather than merging into it.
    ASSERT_TRUE(rc::ParseConfig("{}", values, error));
    EXPECT_TRUE(values.empty());

    // Covers text that is not JSON, JSON whose top level is not an object, and members with no
    // plain text form: null, objects and arrays.
    const struct {
        const char* text;
        const char* mentions;
    } bad[] = {
        {"", "parse error"},
        {"[\"a\"]", "found array"},
        {"\"text\"", "found string"},
        {R"({"a": null})", "\"a\" is null"},
        {R"({"a": {"b": "c"}})", "\"a\" is object"},
        {R"({"a": ["b"]})", "\"a\" is array"},
        {R"({"a": "b",})", "parse error"},
        {R"({"a": "b"} trailing)", "parse error"},
        {R"({"a": 1e400})", "number overflow parsing '1e400'"},
        {R"({"a": -1e400})", "number overflow"},
    };
    for (const auto& c : bad) {
        // Refilled for each case, so an entry lost in one failed parse can't affect the next.
        values = {{"kept", "yes"}};
        EXPECT_FALSE(rc::ParseConfig(c.text, values, error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(values.count("kept"), 1u) << "a failed parse leaves the output alone";
    }
}

TEST_F(RemoteConfigServiceTest, FetchCompletesOnAnotherThreadAndCallsTheCallbackOnce) {
    // The file is a pipe: the worker's read waits until the callback is in place, so the fetch
    // cannot complete first (a callback set on a completed future runs on the caller's thread).
    const std::string pipe = tmp.path(rc::kRemoteConfigFileName);
    // Opening a FIFO for reading blocks until a writer opens it, which is what holds the worker
    // back.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    struct Seen {
        std::atomic<int> calls{0};
        std::thread::id thread;
        std::atomic<bool> activated{false};
    } seen;
    firebase::Future<void> f = rc::Fetch(0);
    // The lambda captures nothing so that it converts to a plain function pointer; its state
    // travels through the data pointer. seen must therefore stay alive until the callback has
    // returned.
    f.OnCompletion(
        [](const firebase::FutureBase& result, void* data) {
            auto* s = static_cast<Seen*>(data);
            s->thread = std::this_thread::get_id();
            if (result.status() == firebase::kFutureStatusComplete)
                s->activated = rc::ActivateFetched(); // the service may be called from its own callback
            // Incremented last on purpose: the test waits for this atomic, and seeing 1 guarantees
            // that the plain thread field written before it is visible too.
            ++s->calls;
        },
        &seen);
    EXPECT_EQ(seen.calls, 0);
    // Opening for writing waits until the worker has the read end open. The temporary stream then
    // closes at the end of the statement, which gives the worker its end of file.
    std::ofstream(pipe, std::ios::binary) << R"({"Link": "https://fetched.example/"})";
    ASSERT_TRUE(platformtest::waitUntil([&] { return seen.calls.load() == 1; }));
    rc::Terminate(); // joins the worker: its callback has returned
    EXPECT_NE(seen.thread, std::this_thread::get_id());
    EXPECT_TRUE(seen.activated);
    // Checked again after the join, when no further call from the worker can follow.
    EXPECT_EQ(seen.calls, 1);
}

TEST_F(RemoteConfigServiceTest, FutureHandles) {
    firebase::Future<void> none;
    EXPECT_EQ(none.status(), firebase::kFutureStatusInvalid);
    none.OnCompletion([](const firebase::FutureBase&, void*) { FAIL() << "no state, no callback"; }, nullptr);

    // Copies of a future share one state, so completing f is seen through copy.
    firebase::Future<void> f = firebase::FutureBase::MakePending();
    firebase::Future<void> copy = f;
    EXPECT_EQ(f.status(), firebase::kFutureStatusPending);
    f.Complete(3, "why");
    f.Complete(0, "a second completion is ignored");
    EXPECT_EQ(copy.status(), firebase::kFutureStatusComplete);
    EXPECT_EQ(copy.error(), 3);
    EXPECT_EQ(copy.error_message(), "why");

    // A callback set on a completed future runs at once, on the caller's thread.
    int calls = 0;
    // Adds the error code 3 to a counter at 0. A result of 3 proves exactly one call with the
    // right future: no call would leave 0, and two would give 6.
    copy.OnCompletion([](const firebase::FutureBase& r, void* n) { *static_cast<int*>(n) += r.error(); },
                      &calls);
    EXPECT_EQ(calls, 3);
    // Detaches this handle only; the shared state lives on through f.
    copy.Release();
    EXPECT_EQ(copy.status(), firebase::kFutureStatusInvalid);
    EXPECT_EQ(f.status(), firebase::kFutureStatusComplete) << "other handles keep the result";
}

TEST_F(RemoteConfigServiceTest, LastResultIsTheNewestFetch) {
    // The service is static, so a fetch made by an earlier test must not show through after
    // Terminate and Initialize.
    EXPECT_EQ(rc::FetchLastResult().status(), firebase::kFutureStatusInvalid);
    // No file has been written, so this fetch completes with an error, and the last result has to
    // carry the same one.
    auto f = fetchAndWait();
    EXPECT_EQ(rc::FetchLastResult().error(), f.error());
    EXPECT_EQ(rc::FetchLastResult().status(), firebase::kFutureStatusComplete);
}

} // namespace
