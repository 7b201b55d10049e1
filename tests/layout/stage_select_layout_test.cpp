// The stage select as a player sees it, in both languages, with the real fonts: while the guide
// talks, nothing the screen shows is behind its bubble, every tap lands on exactly one target, the
// bubble's texts stay inside it, and the hint-ticket countdown is not hidden by the guide.

#include "LayoutProbe.h"
#include "engine/backend/sdl/SdlTextRenderer.h"
#include "src/stage_select/SceneProbe.h"
#include "src/stage_select/StageSelectFixture.h"
#include "stage_select/CharacterBtn.h"
#include "stage_select/StageBtn.h"
#include "stage_select/StageCharacter.h"

#include <SDL_ttf.h>

namespace stageselecttest {
namespace {

using layoutprobe::contains;
using layoutprobe::overlaps;
using layoutprobe::str;
using layoutprobe::toWorld;

std::string languageName(const ::testing::TestParamInfo<LocalizeManager::eTYPE>& info) {
    return info.param == LocalizeManager::JAPANESE ? "Japanese" : "HongKongChinese";
}

class StageSelectLayoutTest : public StageSelectTest,
                              public ::testing::WithParamInterface<LocalizeManager::eTYPE> {
protected:
    void SetUp() override {
        StageSelectTest::SetUp();
        // Labels measured and drawn by the real fonts, as on screen; nothing is drawn here, only
        // laid out and inked.
        ASSERT_EQ(TTF_WasInit() ? 0 : TTF_Init(), 0);
        floe::TextRenderer::install(std::make_unique<floe::SdlTextRenderer>(nullptr));
        LocalizeManager::getInstance().changeType(GetParam());
        MsgManager::getInstance().init();
    }

    // Every section open with all its apples, the guide about to say so.
    void allSectionsFull(int shownSection) {
        settings().setBool(UserDefaultManager::CHARACTER_FIRST_MSG_SHOWN, true);
        for (int section = 1; section <= 5; ++section) {
            SectionUserData::insertIgnore(section, SectionUserData::OPEN, 0);
            SectionUserData::updateSectionAppleCount(section, 120);
            SectionUserData::updateSectionFlagOn(section, SectionUserData::FLAG_OPEN_MSG);
        }
        settings().setInt(UserDefaultManager::FOCUS_STAGE_ID, shownSection * 1000 + 1);
    }

    static std::string nameOf(TouchNode* widget) {
        if (auto* stage = dynamic_cast<StageBtn*>(widget))
            return "stage " + std::to_string(numberOf(stage));
        if (dynamic_cast<CharacterBtn*>(widget))
            return "the guide";
        return layoutprobe::pictureOf(widget);
    }

    static floe::Rect bubbleOf(const SceneStageSelect* layer) {
        TouchSprite* bubble = layer->getCharacter()->getTalkFrame();
        return toWorld(bubble, bubble->getHitRect());
    }

    // What the game shows in the top of the screen, each picture's box as drawn now.
    static std::vector<std::pair<std::string, floe::Rect>> shownPictures(SceneStageSelect* layer) {
        std::vector<std::pair<std::string, floe::Rect>> pictures;
        auto add = [&](const std::string& name, floe::Node* node) {
            if (layoutprobe::shownOnScreen(node))
                pictures.emplace_back(name, toWorld(node, floe::Rect(floe::Vec2(), node->getContentSize())));
        };
        for (floe::Sprite* sprite : layer->getProgressSprites())
            add(layoutprobe::pictureOf(sprite), sprite);
        for (floe::Node* header : layer->getAreaNode()->getChildren())
            add(layoutprobe::pictureOf(header), header);
        CharacterBtn* guide = layer->getCharacter()->getBtn();
        if (layoutprobe::shownOnScreen(guide))
            pictures.emplace_back("the guide", toWorld(guide, guide->getHitRect()));
        return pictures;
    }

    // The checks of a moment while the guide talks.
    void checkTalking(SceneStageSelect* layer, const std::string& moment) {
        SCOPED_TRACE(moment);
        StageCharacter* character = layer->getCharacter();
        ASSERT_EQ(character->getState(), StageCharacter::TALK);
        const floe::Rect bubble = bubbleOf(layer);
        for (const auto& [name, area] : shownPictures(layer))
            EXPECT_FALSE(overlaps(bubble, area))
                << name << " " << str(area) << " is behind the bubble " << str(bubble);

        for (const std::string& overlap :
             layoutprobe::targetOverlaps(layoutprobe::liveTargets(layer, nameOf)))
            ADD_FAILURE() << "one tap, two targets: " << overlap;

        for (floe::Label* text : {character->getTalkLabel(), character->getCloseLabel()}) {
            const floe::Rect ink = toWorld(text, text->getInkArea());
            EXPECT_TRUE(contains(bubble, ink)) << "\"" << text->getString() << "\" " << str(ink)
                                               << " runs out of the bubble " << str(bubble);
        }
        for (const std::string& overlap : layoutprobe::inkOverlaps(layoutprobe::shownInk(layer)))
            ADD_FAILURE() << "labels run into each other: " << overlap;
    }
};

TEST_P(StageSelectLayoutTest, WhileTheGuideTalksEverythingShowsAndEachTapDoesOneThing) {
    for (int section = 1; section <= 5; ++section) {
        SCOPED_TRACE("section " + std::to_string(section));
        allSectionsFull(section);
        SceneStageSelect* layer = openScene(); // greets with the 120-apple message
        seconds(1.3f);                         // three hops, then the bubble grows open
        checkTalking(layer, "bubble open, apples hopping in");
        seconds(1.6f);
        // Every frame of the completion badges' pop, its overshoot included.
        float largest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            frames(1);
            largest = std::max(largest, layer->getProgressSprites()[5]->getScale());
            checkTalking(layer, "the badges popping, frame " + std::to_string(frame));
        }
        EXPECT_NEAR(largest, 1.2f, 0.02f) << "the pop's overshoot was seen";
        seconds(1.5f);
        checkTalking(layer, "everything at rest");
        director().reset();
        floe::AutoreleasePool::getInstance().clear();
    }
}

TEST_P(StageSelectLayoutTest, EveryGreetingAndTipFitsInTheBubble) {
    allSectionsFull(1);
    SceneStageSelect* layer = openScene();
    seconds(1.3f);
    StageCharacter* character = layer->getCharacter();
    ASSERT_EQ(character->getState(), StageCharacter::TALK);
    auto& messages = MsgManager::getInstance();
    std::vector<std::string> texts;
    for (const char* key :
         {"stage_select_msg_first", "stage_select_msg_apple_25", "stage_select_msg_apple_50",
          "stage_select_msg_apple_100", "stage_select_msg_apple_120"})
        texts.push_back(messages.getMsg(key));
    for (int section = 1; section <= 5; ++section) {
        const std::string name = messages.getMsg(("section_" + std::to_string(section)).c_str());
        texts.push_back(messages.getMsg("stage_select_msg_open", name.c_str()));
    }
    for (const char* tip : {"tips_game_again", "tips_game_end", "tips_game_tutorial", "tips_game_hint",
                            "tips_game_hint_ticket", "tips_other_1"})
        texts.push_back(messages.getMsg(tip));

    const floe::Rect bubble = bubbleOf(layer);
    floe::Label* close = character->getCloseLabel();
    for (const std::string& text : texts) {
        character->getTalkLabel()->setString(text);
        const floe::Rect ink = toWorld(character->getTalkLabel(), character->getTalkLabel()->getInkArea());
        EXPECT_TRUE(contains(bubble, ink))
            << "\"" << text << "\" " << str(ink) << " runs out of " << str(bubble);
        EXPECT_FALSE(layoutprobe::inkTouches(character->getTalkLabel(), close))
            << "\"" << text << "\" runs into \"Touch Close\" " << str(toWorld(close, close->getInkArea()));
    }
}

TEST_P(StageSelectLayoutTest, TheTicketCountdownAndItsAnnouncementShowOverTheGuide) {
    markGreetingsSaid();
    // A regeneration that ends 2 s into the visit: the countdown first, then the "+1" announcement.
    settings().setString(UserDefaultManager::HINT_REPAIR_START, std::to_string(kNow - 8 * 3600 + 2));
    SceneStageSelect* layer = openScene();
    CharacterBtn* guide = layer->getCharacter()->getBtn();
    ASSERT_FLOAT_EQ(guide->getPositionX(), 320); // standing in the middle, right above the label
    for (const char* moment : {"countdown", "announcement"}) {
        SCOPED_TRACE(moment);
        floe::Label* label = layer->getHintRepairLabel();
        ASSERT_TRUE(layoutprobe::shownOnScreen(label));
        const floe::Rect ink = toWorld(label, label->getInkArea());
        // The guide stands clear of it, and whatever is drawn after the label leaves its ink alone.
        const floe::Rect guideArea = toWorld(guide, guide->getHitRect());
        EXPECT_FALSE(overlaps(ink, guideArea))
            << "the guide " << str(guideArea) << " stands on \"" << label->getString() << "\" " << str(ink);
        bool after = false;
        layoutprobe::inDrawingOrder(layer, [&](floe::Node* node) {
            if (node == label)
                after = true;
            else if (after && dynamic_cast<floe::Sprite*>(node) &&
                     overlaps(ink, toWorld(node, floe::Rect(floe::Vec2(), node->getContentSize()))))
                ADD_FAILURE() << layoutprobe::pictureOf(node) << " covers \"" << label->getString() << "\"";
        });
        nowSeconds += 3;
        frames(1);
    }
    EXPECT_EQ(layer->getHintRepairLabel()->getString(),
              MsgManager::getInstance().getMsg("stage_select_hint_repair"));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, StageSelectLayoutTest,
                         ::testing::Values(LocalizeManager::JAPANESE, LocalizeManager::CHINESE_HK),
                         languageName);

} // namespace
} // namespace stageselecttest
