// Labels in the language's font with its size and position corrections (null backend).

#include "engine/backend/null/NullBackend.h"
#include "engine/core/AssetError.h"
#include "localize/LocalizeManager.h"
#include "src/data/TestEnv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

const char* const kJapanese = "fonts/KFhimaji.otf";
const char* const kChinese = "fonts/GenJyuuGothic-Bold.ttf";

class LocalizeLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The null text renderer loads any font file that exists under the asset root.
        env.writeFile(std::string("assets/") + kJapanese, "font");
        env.writeFile(std::string("assets/") + kChinese, "font");
        floe::FileUtils::getInstance().setAssetRoot(env.dir() + "/assets");
        floe::installNullBackend();
    }
    void TearDown() override { floe::AutoreleasePool::getInstance().clear(); }
    LocalizeManager& lm() { return LocalizeManager::getInstance(); }
    testenv::FreshInstall env;
};

TEST_F(LocalizeLabelTest, ChineseLabelsAreSmallerWithTheAskedLineHeightAndLifted) {
    lm().setLocalizeType(LocalizeManager::CHINESE_HK);
    auto* label = lm().makeLabel("abc", 40, "");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontSize(), 36);
    EXPECT_EQ(label->getLineHeight(), 40);
    EXPECT_EQ(label->getFontPath(), kChinese);
    EXPECT_EQ(label->getString(), "abc");
    EXPECT_EQ(label->getPosition(), floe::Vec2(0, 7));
}

TEST_F(LocalizeLabelTest, JapaneseLabelsKeepTheAskedSizeAndPlace) {
    lm().setLocalizeType(LocalizeManager::JAPANESE);
    auto* label = lm().makeLabel("abc", 40, "");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontSize(), 40);
    EXPECT_EQ(label->getFontPath(), kJapanese);
    EXPECT_EQ(label->getPosition(), floe::Vec2(0, 0));
    // An explicit font wins over the language's.
    auto* chinese = lm().makeLabel("abc", 30, kChinese);
    ASSERT_NE(chinese, nullptr);
    EXPECT_EQ(chinese->getFontSize(), 26);
}

TEST_F(LocalizeLabelTest, EveryPlacementOfAChineseLabelIsLiftedButMovingSidewaysIsNot) {
    auto* chinese = LocalizeManager::LocalizeLabel::create("x", kChinese, 20);
    auto* japanese = LocalizeManager::LocalizeLabel::create("x", kJapanese, 20);
    ASSERT_NE(chinese, nullptr);
    ASSERT_NE(japanese, nullptr);
    for (auto* label : {chinese, japanese}) {
        label->setPosition(10, 20);
        label->setPositionY(100);
        label->setPositionX(30);
    }
    EXPECT_EQ(chinese->getPosition(), floe::Vec2(30, 107));
    EXPECT_EQ(japanese->getPosition(), floe::Vec2(30, 100));

    chinese->setPosition(floe::Vec2(1, 2));
    EXPECT_EQ(chinese->getPosition(), floe::Vec2(1, 9));
    // Through the engine's node interface the correction holds as well.
    static_cast<floe::Node*>(chinese)->setPosition(floe::Vec2(5, 5));
    EXPECT_EQ(chinese->getPosition(), floe::Vec2(5, 12));
}

TEST_F(LocalizeLabelTest, NoLabelForOtherFontsAndAnErrorNamingAMissingOne) {
    EXPECT_EQ(lm().makeLabel("abc", 40, "fonts/other.ttf"), nullptr);
    std::filesystem::remove(env.dir() + "/assets/" + kJapanese);
    // A font of the game that cannot be loaded is a broken install, named for the error screen.
    EXPECT_THAT([&] { lm().makeLabel("abc", 40, kJapanese); },
                testing::Throws<floe::AssetError>(testing::Property(&floe::AssetError::path, kJapanese)));
    EXPECT_EQ(LocalizeManager::LocalizeLabel::create("abc", kJapanese, 40), nullptr);
}

} // namespace
