// Sharing the game: the catalogue's texts with the current share link, handed to the activity.

#include "PlatformEnv.h"
#include "localize/LocalizeManager.h"
#include "localize/MsgManager.h"
#include "platform/AdvertiseManager.h"
#include "platform/FirebaseManager.h"
#include "platform/HostActivity.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::vector<std::string>>;

// Each test shares from a small message table of its own and then reads what reached the activity.
// A share takes its title, subject and text from MsgManager and its link from the remote
// configuration's map; the recorder keeps each call's arguments in that order, so index 2 is the
// text.
class ShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The doubled backslashes put the characters \r\n themselves into the table, while the
        // expected texts hold real line breaks, so the conversion on the way to the activity is
        // tested too. The two language columns differ in every text, which makes a share in the
        // wrong language visible.
        SqliteManager::getInstance().create(
            "create table msg (id text, value_jp text, value_zh_hk text);"
            "insert into msg values ('share_title', 'T', 'T-hk'), ('share_subject', 'S', 'S-hk'),"
            " ('share_text', 'jp %s', 'Play!\\r\\n%s');");
        LocalizeManager::getInstance().initialize();
        MsgManager::getInstance().init();
    }
    platformtest::CloudServices cloud;
    platformtest::ActivityRecorder activity{floe::JniHelper::SHARE_METHOD, floe::JniHelper::SHARE_SIGNATURE};
};

TEST_F(ShareTest, TextCarriesTheDefaultLinkUntilAFetchedOneIsActive) {
    FirebaseManager::initialize();
    ASSERT_TRUE(cloud.waitForFetch());
    AdvertiseManager::shareApp();

    cloud.writeRemoteConfig(R"({"DefaultShareLinkAndroid": "https://fetched.example/s"})");
    // The file is written before this, because initialize starts the fetch that reads it. The
    // reset drops what the first fetch left in the map.
    FirebaseRemoteConfig::getInstance().reset();
    FirebaseManager::initialize();
    ASSERT_TRUE(cloud.waitForFetch());
    AdvertiseManager::getInstance().shareApp();

    const std::string builtIn = FirebaseRemoteConfig::defaultShareLinkAndroid();
    // The built-in link may be empty, and then the line break before it goes as well, so the
    // expected text has two forms.
    const std::string byDefault = builtIn.empty() ? "Play!" : "Play!\r\n" + builtIn;
    EXPECT_EQ(activity.calls(),
              (Calls{{"T-hk", "S-hk", byDefault}, {"T-hk", "S-hk", "Play!\r\nhttps://fetched.example/s"}}));
}

// Without initialize no defaults are entered, so the share's own read of the link inserts the key
// with an empty value, and the share still goes out.
TEST_F(ShareTest, WithoutAnyLinkTheTextHasNoLinkLineAndTheKeyThenExists) {
    AdvertiseManager::shareApp(); // the remote configuration never started
    EXPECT_EQ(activity.calls(), (Calls{{"T-hk", "S-hk", "Play!"}}));
    const auto map = FirebaseRemoteConfig::getInstance().getConfigMap();
    ASSERT_EQ(map.count("DefaultShareLinkAndroid"), 1u);
    EXPECT_EQ(map.at("DefaultShareLinkAndroid"), "");
}

TEST_F(ShareTest, WithoutALinkOnlyTheLinksOwnLineGoes) {
    // Each format is in the table's escaped form, each result in real characters. In the second
    // case the link's line goes with its blanks and one of the two breaks, leaving a single break
    // between the sentences.
    const struct {
        const char* format;
        const char* shared;
    } cases[] = {
        {"Play!\\r\\n%s", "Play!"},
        {"Play!\\r\\n  %s  \\r\\nSee you", "Play!\r\nSee you"},
        {"%s\\r\\nPlay!", "Play!"},
        {"Play at %s now", "Play at  now"}, // inside a sentence: only the link goes
        {"No link here", "No link here"},
    };
    for (const auto& c : cases) {
        SqliteManager::getInstance().insertOrUpdate(std::string("update msg set value_zh_hk = '") + c.format +
                                                    "' where id = 'share_text';");
        // The messages are loaded again because the table has just changed, and the reset removes
        // the empty link entry that the previous case's share added.
        MsgManager::getInstance().init();
        FirebaseRemoteConfig::getInstance().reset();
        AdvertiseManager::shareApp();
        ASSERT_FALSE(activity.calls().empty());
        // The calls pile up over the loop, so the last one belongs to this case.
        EXPECT_EQ(activity.calls().back().at(2), c.shared) << c.format;
    }
}

TEST_F(ShareTest, FormatCharactersInTheLinkAreCopiedNotInterpreted) {
    // If the finished text were used as a format once more, these characters would be replaced or
    // would read arguments that do not exist.
    cloud.writeRemoteConfig(R"({"DefaultShareLinkAndroid": "https://x.example/%s%n%d"})");
    FirebaseManager::initialize();
    ASSERT_TRUE(cloud.waitForFetch());
    AdvertiseManager::shareApp();
    EXPECT_EQ(activity.calls(), (Calls{{"T-hk", "S-hk", "Play!\r\nhttps://x.example/%s%n%d"}}));
}

TEST_F(ShareTest, WithoutTheActivityMethodSharingDoesNothingAndFindsItAgainOnceItIsBack) {
    // The activity still has a "share" of another signature and its analytics method: a share
    // that took the first method of that name, or any method at all, would show on them.
    platformtest::ActivityRecorder otherShare{floe::JniHelper::SHARE_METHOD, "(Ljava/lang/String;)V"};
    platformtest::ActivityRecorder analytics{floe::JniHelper::SEND_ANALYTICS_METHOD,
                                             floe::JniHelper::SEND_ANALYTICS_SIGNATURE};
    // Only the signature that a share looks for is removed; the two recorders above stay
    // registered.
    floe::JniHelper::unregisterStaticMethod(HostActivity::CLASS_NAME, floe::JniHelper::SHARE_METHOD,
                                            floe::JniHelper::SHARE_SIGNATURE);
    EXPECT_NO_THROW(AdvertiseManager::shareApp());
    EXPECT_TRUE(otherShare.calls().empty());
    EXPECT_TRUE(analytics.calls().empty());

    // Looked up on every share, not once: the method is found as soon as it is back.
    platformtest::ActivityRecorder back{floe::JniHelper::SHARE_METHOD, floe::JniHelper::SHARE_SIGNATURE};
    AdvertiseManager::shareApp();
    ASSERT_EQ(back.calls().size(), 1u);
    EXPECT_EQ(back.calls()[0][0], "T-hk");
    EXPECT_TRUE(otherShare.calls().empty());
}

// The shipped catalogue has the three texts in both languages, and its share text takes the link
// at its end, after a line break.
TEST(ShareShippedTest, ShippedMessagesMakeTheShareTexts) {
    platformtest::CloudServices cloud;
    platformtest::ActivityRecorder activity{floe::JniHelper::SHARE_METHOD, floe::JniHelper::SHARE_SIGNATURE};
    cloud.env.buildShippedDatabase();
    const std::string link = "https://shipped.example/corvalisse";
    cloud.writeRemoteConfig(R"({"DefaultShareLinkAndroid": "https://shipped.example/corvalisse"})");
    FirebaseManager::initialize();
    ASSERT_TRUE(cloud.waitForFetch());
    std::vector<std::string> subjects;
    for (auto language : {LocalizeManager::CHINESE_HK, LocalizeManager::JAPANESE}) {
        LocalizeManager::getInstance().changeType(language);
        MsgManager::getInstance().init();
        AdvertiseManager::shareApp();
        // This is a copy, so it can still be compared after the second share of this pass.
        const auto call = activity.calls().back();
        EXPECT_EQ(call[0], "Corvalisse");
        EXPECT_EQ(call[1], MsgManager::getInstance().getMsg("share_subject"));
        subjects.push_back(call[1]);
        // The subtraction below is unsigned. The link has 34 characters, so the text must be
        // longer than 36 for the start of the ending to be valid.
        ASSERT_GT(call[2].size(), link.size() + 2);
        EXPECT_EQ(call[2].substr(call[2].size() - link.size() - 2), "\r\n" + link) << call[2];
        EXPECT_EQ(call[2].find('%'), std::string::npos) << call[2];

        // With no link configured the same text ends with its sentence, not a line break.
        FirebaseRemoteConfig::getInstance().reset();
        FirebaseRemoteConfig::getInstance().getValue(FirebaseRemoteConfig::KEY_SHARE_LINK_ANDROID);
        AdvertiseManager::shareApp();
        const std::string unlinked = activity.calls().back().at(2);
        EXPECT_EQ(unlinked + "\r\n" + link, call[2]);
        // The next language needs the fetched link again; with the empty entry left in place, its
        // check of the text's ending would fail.
        FirebaseRemoteConfig::getInstance().reset();
        FirebaseManager::initialize();
        ASSERT_TRUE(cloud.waitForFetch());
    }
    EXPECT_NE(subjects[0], subjects[1]) << "each language has its own texts";
}

} // namespace
