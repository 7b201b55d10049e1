// The guide character's place in the stage select and the greeting it opens with.

#include "data/UserDefaultManager.h"
#include "localize/MsgManager.h"
#include "stage_select/SceneStageSelect.h"
#include "stage_select/StageCharacter.h"
#include "ui/Mask.h"

#include <string>

namespace {

// Picks at most one greeting for the guide character and then builds the character with it. The
// candidates are tried in order: the very first message, then the first section whose opening has
// not been announced, then the apple milestone of the shown section. Each greeting's flag is
// stored as soon as it is chosen, before the bubble opens.
struct AppleMilestone {
    SectionUserData::eFLAGS flag;
    int apples;
    const char* msgKey;
};

// Highest first: only the highest milestone reached is ever said.
constexpr AppleMilestone kMilestones[] = {
    {SectionUserData::FLAG_APPLE_120, 120, "stage_select_msg_apple_120"},
    {SectionUserData::FLAG_APPLE_100, 100, "stage_select_msg_apple_100"},
    {SectionUserData::FLAG_APPLE_50, 50, "stage_select_msg_apple_50"},
    {SectionUserData::FLAG_APPLE_25, 25, "stage_select_msg_apple_25"},
};

} // namespace

void SceneStageSelect::makeCharacter(const floe::Size& size) {
    auto& settings = UserDefaultManager::getInstance();
    auto& messages = MsgManager::getInstance();
    std::string greeting;
    bool chosen = false;

    if (!settings.getBool(UserDefaultManager::CHARACTER_FIRST_MSG_SHOWN)) {
        greeting = messages.getMsg("stage_select_msg_first");
        settings.setBool(UserDefaultManager::CHARACTER_FIRST_MSG_SHOWN, true);
        chosen = true;
    }

    if (!chosen) {
        for (const auto& section : _sections) {
            auto user = _sectionUsers.find(section.sectionId);
            // The first section without a user record ends the search; sections after it are not
            // looked at.
            if (user == _sectionUsers.end())
                break;
            if (!(user->second.flags & SectionUserData::FLAG_OPEN_MSG)) {
                const std::string name = messages.getMsg(section.nameKey.c_str());
                greeting = messages.getMsg("stage_select_msg_open", name.c_str());
                SectionUserData::updateSectionFlagOn(section.sectionId, SectionUserData::FLAG_OPEN_MSG);
                chosen = true;
                break;
            }
        }
    }

    if (!chosen) {
        const int sectionId = shownSection().sectionId;
        if (auto user = _sectionUsers.find(sectionId); user != _sectionUsers.end()) {
            for (const auto& milestone : kMilestones) {
                if (user->second.appleCount < milestone.apples)
                    continue;
                // With 60 apples the 120 and 100 rows are skipped and the 50 row ends the loop. If
                // its flag is already on, nothing is said, even if the 25 flag is still off.
                if (!(user->second.flags & milestone.flag)) {
                    greeting = messages.getMsg(milestone.msgKey);
                    SectionUserData::updateSectionFlagOn(sectionId, milestone.flag);
                }
                break;
            }
        }
    }

    // Auto-released first: a picture of the character that cannot be loaded (floe::AssetError out of
    // init) leaves it to the pool.
    auto* character = new StageCharacter();
    character->autorelease();
    if (!greeting.empty()) {
        _isTalkWaiting = true;
        _mask->setVisible(true);
        // Runs when the bubble has fully grown, so the mask stays up until then.
        character->_talkStartedEvent = [this] { _mask->setVisible(false); };
    }
    _characterCentreX = size.width / 2;
    // Must be set before init, which places the button and bubble from it. Strolls take remainders
    // by the truncated width and height, here 280 and 13, so neither may drop below 1.
    character->_areaMin = floe::Vec2(_characterCentreX - 140, 915);
    character->_areaMax = floe::Vec2(_characterCentreX + 140, 928);
    character->_firstMsg = greeting;
    if (!character->init())
        return;
    _character = character;
    addChild(_character);
}
