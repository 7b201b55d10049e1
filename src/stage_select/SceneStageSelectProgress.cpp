// The stage select's apple progress pictures and the hint-ticket regeneration.

#include "data/ItemUserData.h"
#include "data/UserDefaultManager.h"
#include "data/UserManager.h"
#include "engine/action/Actions.h"
#include "localize/MsgManager.h"
#include "stage_select/SceneStageSelect.h"
#include "stage_select/WallClock.h"

#include <cmath>

namespace {

// Apples a picture needs; the fifth picture and the badges need the full section.
constexpr int kProgressThresholds[4] = {25, 50, 75, 100};
constexpr int kFullSection = 120;
constexpr float kProgressDelays[4] = {1.5f, 1.5f, 2.25f, 2.25f};
constexpr float kBadgeDelay = 3.2f;

// A picture that cannot be loaded raises floe::AssetError naming it.
floe::Sprite* makeProgressSprite(const std::string& picture) {
    return floe::Sprite::create(picture);
}

} // namespace

// The five pictures first, then the two badges: the same order as _progressHome, which lets
// refreshProgress pair them by index.
std::array<floe::Sprite*, 7> SceneStageSelect::getProgressSprites() const {
    return {_appleProgress[0], _appleProgress[1], _appleProgress[2], _appleProgress[3],
            _appleProgress[4], _appleComplete[0], _appleComplete[1]};
}

void SceneStageSelect::makeProgress(const floe::Size& size) {
    for (int i = 0; i < 5; ++i)
        _appleProgress[i] = makeProgressSprite("image/stage_select/progress/apple_progress_" +
                                               std::to_string(i + 1) + ".png");
    for (int i = 0; i < 2; ++i)
        _appleComplete[i] = makeProgressSprite("image/stage_select/progress/apple_complete_" +
                                               std::to_string(i + 1) + ".png");
    placeProgress(size);
    // Later ones are drawn over earlier ones.
    for (int i = 4; i >= 0; --i)
        addChild(_appleProgress[i]);
    addChild(_appleComplete[0]);
    addChild(_appleComplete[1]);
}

void SceneStageSelect::placeProgress(const floe::Size& size) {
    const float m = std::trunc(size.width * 0.5f);
    const float moved = m - _progressHome[4].x;
    _progressHome = {floe::Vec2(m - 175, 980), floe::Vec2(m + 170, 980), floe::Vec2(m - 100, 990),
                     floe::Vec2(m + 115, 993), floe::Vec2(m, 1000),      floe::Vec2(m, 1000),
                     floe::Vec2(m, 977)};
    // A picture in the middle of its hop moves along with its home.
    const auto sprites = getProgressSprites();
    for (size_t i = 0; i < sprites.size(); ++i)
        sprites[i]->setPosition(sprites[i]->getNumberOfRunningActions() > 0
                                    ? sprites[i]->getPosition() + floe::Vec2(moved, 0)
                                    : _progressHome[i]);
}

// Shows what appleCount has earned and restarts the entrances from the beginning, so it can be
// called again with another count; makeProgress must have created the sprites first.
void SceneStageSelect::refreshProgress(int appleCount) {
    // An entrance cut short mid-jump would leave its picture in the air: put every one back home.
    const auto sprites = getProgressSprites();
    for (size_t i = 0; i < sprites.size(); ++i) {
        sprites[i]->stopAllActions();
        sprites[i]->setPosition(_progressHome[i]);
    }

    for (int i = 0; i < 4; ++i) {
        // With 80 apples the pictures for 25, 50 and 75 show and hop, while the one for 100 stays
        // hidden.
        const bool earned = appleCount >= kProgressThresholds[i];
        _appleProgress[i]->setVisible(earned);
        if (earned) {
            // The jump has no net movement: two hops 25 high that end back at home.
            _appleProgress[i]->runAction(
                floe::Sequence::create(floe::DelayTime::create(kProgressDelays[i]),
                                       floe::JumpBy::create(0.75f, floe::Vec2(0, 0), 25, 2)));
        }
    }

    const bool complete = appleCount >= kFullSection;
    _appleProgress[4]->setVisible(complete);
    for (floe::Sprite* badge : _appleComplete) {
        badge->setVisible(complete);
        // Starts at nothing so the badge can pop in: it waits 3.2 s, then grows past full size,
        // dips to 0.9 and settles at 1 after 3.7 s in all.
        badge->setScale(complete ? 0.0f : 1.0f);
        if (complete) {
            badge->runAction(floe::Sequence::create(
                floe::DelayTime::create(kBadgeDelay), floe::ScaleTo::create(0.3f, 1.2f),
                floe::ScaleTo::create(0.1f, 0.9f), floe::ScaleTo::create(0.1f, 1.0f)));
        }
    }
}

// Advances the countdown to a free hint ticket. `regenerated` is written only while a countdown is
// running, true on the call that grants the ticket and false before that; the early returns leave
// it as the caller set it.
void SceneStageSelect::updateHintRepair(bool& regenerated) {
    // The announcement stays until it has faded.
    if (_hintRepairLabel->getActionByTag(kHintRepairActionTag))
        return;
    if (_hintRepairStart < 0) {
        _hintRepairLabel->setVisible(false);
        return;
    }

    const int64_t now = WallClock::nowMicroseconds() / 1000000;
    // Start plus the waiting time, less now: zero or below means the wait is over, and however
    // long ago it ended, one ticket is granted.
    const int64_t left = _hintRepairStart - now + kHintRepairSeconds;
    auto& messages = MsgManager::getInstance();
    if (left <= 0) {
        ItemUserData::updateGetItem("hint_ticket", 1);
        UserManager::getInstance().updateItem(ItemUserData::selectItemUser("hint_ticket"));
        // Reset even when the ticket could not be written: better one ticket lost than one granted
        // on every visit.
        UserDefaultManager::getInstance().setString(UserDefaultManager::HINT_REPAIR_START, "-1");
        // The copy in memory is cleared along with the saved one; otherwise the next call after
        // the fade would grant another ticket.
        _hintRepairStart = -1;
        _hintRepairLabel->setString(messages.getMsg("stage_select_hint_repair"));
        regenerated = true;
        auto* announcement =
            floe::Sequence::create(floe::DelayTime::create(3.0f), floe::FadeOut::create(2.5f));
        // The tag is what the check at the top looks for; it keeps later calls from hiding the
        // label during the 5.5 s announcement.
        announcement->setTag(kHintRepairActionTag);
        _hintRepairLabel->runAction(announcement);
        return;
    }

    // 3725 seconds left gives 1, 2 and 5.
    const int hours = int(left / 3600);
    const int minutes = int((left / 60) % 60);
    const int seconds = int(left % 60);
    _hintRepairLabel->setString(messages.getMsg("stage_select_hint_repair_time", hours, minutes, seconds));
    regenerated = false;
}
