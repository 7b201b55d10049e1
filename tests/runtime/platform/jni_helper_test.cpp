// The host activity's method registry: lookups as JNI does them, argument hand-over, defaults.

#include "jni/JniHelper.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

using floe::JniHelper;

// An application's activity, as a program hands it to the bridge.
constexpr const char* kActivity = "com/example/game/MainActivity";

// The activity class name is state shared by the whole process, so the fixture puts back whatever
// name it found before the test.
class JniHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the name is replaced; the other way round, TearDown would restore kActivity
        // instead of the earlier name.
        previous = JniHelper::activityClass();
        JniHelper::setActivityClass(kActivity);
    }
    void TearDown() override { JniHelper::setActivityClass(previous); }
    std::string previous;
};

TEST_F(JniHelperTest, ActivityOffersShareAndSendAnalyticsByDefault) {
    JniHelper::MethodInfo info;
    EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, kActivity, "share",
                                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"));
    // This second lookup overwrites info, so the call below reaches sendAnalytics, whose single
    // String parameter fits the one argument passed; share would need three.
    EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, "com/example/game/MainActivity", "sendAnalytics",
                                               "(Ljava/lang/String;)V"));
    // The defaults print and return; they must accept their arguments.
    testing::internal::CaptureStderr();
    JniHelper::callStaticVoidMethod(info, {"stage_1001_fail_many"});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("stage_1001_fail_many"), std::string::npos);
}

TEST_F(JniHelperTest, NamingAnotherActivityMovesTheDefaultsToIt) {
    JniHelper::setActivityClass("org/example/other/Activity");
    JniHelper::MethodInfo info;
    // The defaults move rather than being copied: once the new name is set, the old class no
    // longer offers share.
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kActivity, "share", JniHelper::SHARE_SIGNATURE));
    EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, "org/example/other/Activity", "share",
                                               JniHelper::SHARE_SIGNATURE));
    EXPECT_EQ(JniHelper::activityClass(), "org/example/other/Activity");
}

TEST_F(JniHelperTest, LookupNeedsClassNameAndSignatureToMatch) {
    JniHelper::MethodInfo info;
    // A marker value: a lookup that fails must leave info as it was, which the last check confirms
    // after four misses.
    info.methodName = "untouched";
    const char* cls = kActivity;
    // Each lookup spoils one part and keeps the others right: the signature, the case of the
    // method name, the class, then a null class, which counts as an ordinary miss.
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, cls, "share", "(Ljava/lang/String;)V"));
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, cls, "Share", JniHelper::SHARE_SIGNATURE));
    EXPECT_FALSE(
        JniHelper::getStaticMethodInfo(info, "com/other/MainActivity", "share", JniHelper::SHARE_SIGNATURE));
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, nullptr, "share", JniHelper::SHARE_SIGNATURE));
    EXPECT_EQ(info.methodName, "untouched");
}

TEST_F(JniHelperTest, RegisteredHandlerGetsTheArgumentsInOrderUntilUnregistered) {
    std::vector<std::string> received;
    // The handler writes to a local through a reference, so it must be unregistered before this
    // test returns.
    JniHelper::registerStaticMethod(kActivity, "share", JniHelper::SHARE_SIGNATURE,
                                    [&](const std::vector<std::string>& args) { received = args; });
    JniHelper::MethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kActivity, "share", JniHelper::SHARE_SIGNATURE));
    // Text outside ASCII and a CR LF pair must arrive unchanged.
    JniHelper::callStaticVoidMethod(info, {"タイトル", "subject", "text\r\nhttps://x"});
    EXPECT_EQ(received, (std::vector<std::string>{"タイトル", "subject", "text\r\nhttps://x"}));

    // Unregistering does not bring the built-in share back; the lookup fails until
    // resetStaticMethods restores the defaults.
    JniHelper::unregisterStaticMethod(kActivity, "share", JniHelper::SHARE_SIGNATURE);
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kActivity, "share", JniHelper::SHARE_SIGNATURE));
    JniHelper::resetStaticMethods();
    EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, kActivity, "share", JniHelper::SHARE_SIGNATURE));
}

TEST_F(JniHelperTest, WrongArgumentCountIsRefusedWithoutCallingTheHandler) {
    int calls = 0;
    JniHelper::registerStaticMethod("C", "m", "(Ljava/lang/String;)V", [&](const auto&) { ++calls; });
    JniHelper::MethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "C", "m", "(Ljava/lang/String;)V"));
    // The signature declares one String, so both zero and two arguments are refused, and calls
    // stays 0.
    EXPECT_THROW(JniHelper::callStaticVoidMethod(info, {}), std::invalid_argument);
    EXPECT_THROW(JniHelper::callStaticVoidMethod(info, {"a", "b"}), std::invalid_argument);
    EXPECT_EQ(calls, 0);
    // An info that no lookup has filled is refused too, even with an empty argument list.
    EXPECT_THROW(JniHelper::callStaticVoidMethod(JniHelper::MethodInfo{}, {}), std::invalid_argument);
}

TEST_F(JniHelperTest, OnlyStringParametersAndVoidResultAreBridged) {
    // Zero is a valid count, so -1 marks a signature that can't be bridged. A missing semicolon,
    // or an int after a valid String, spoils the whole signature.
    const std::pair<const char*, int> cases[] = {
        {"()V", 0},
        {"(Ljava/lang/String;)V", 1},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", 3},
        {"(I)V", -1},
        {"(Ljava/lang/String;)I", -1},
        {"(Ljava/lang/String)V", -1},
        {"(Ljava/lang/String;I)V", -1},
        {"V", -1},
        {"", -1},
    };
    for (const auto& [signature, count] : cases)
        EXPECT_EQ(JniHelper::countStringParameters(signature), count) << signature;
    // Registration applies the same rule, so an unsupported signature fails here rather than at
    // the first call.
    EXPECT_THROW(JniHelper::registerStaticMethod("C", "m", "(I)V", [](const auto&) {}),
                 std::invalid_argument);
    // The signature is valid, so the null handler is what gets refused.
    EXPECT_THROW(JniHelper::registerStaticMethod("C", "m", "()V", nullptr), std::invalid_argument);
}

TEST_F(JniHelperTest, EachThreadHasItsOwnEnvironmentAndAllShareTheActivity) {
    // The set merges equal pointers, so two entries afterwards mean two different environments.
    std::set<void*> envs{JniHelper::getEnv()};
    void* activity = nullptr;
    std::thread worker([&] {
        envs.insert(JniHelper::getEnv());
        activity = JniHelper::getActivity();
    });
    // Joining first lets this thread read envs and activity without a lock.
    worker.join();
    EXPECT_EQ(envs.size(), 2u);
    // A size of two could still include a null environment, so that is ruled out separately.
    EXPECT_EQ(envs.count(nullptr), 0u);
    EXPECT_EQ(activity, JniHelper::getActivity());
    // Two null activities would also compare equal.
    EXPECT_NE(activity, nullptr);
}

} // namespace
