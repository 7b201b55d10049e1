/*
 * Builds and runs the stage selection screen: a guide character, section arrows and pages of stage
 * buttons. Init reads sections and progress, creates the nodes, then lets changeSection load the
 * shown section before placeForVisibleSize lays everything out and fills the page. Page turns
 * alternate between two holder nodes, one showing and one being filled for the next slide. Section
 * changes run as a chain of callbacks through the guide's walk and a fade, with the mask up
 * throughout. The stage lists and progress maps are filled once per section, and page building,
 * arrows and stage start all read from them.
 */
#include "stage_select/SceneStageSelect.h"

#include "app/SceneTitle.h"
#include "app/SceneUtil.h"
#include "audio/AudioManager.h"
#include "data/FocusStage.h"
#include "data/UserDefaultManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/SceneGameMain.h"
#include "localize/LocalizeManager.h"
#include "localize/MsgManager.h"
#include "stage_select/StageBtn.h"
#include "stage_select/StageCharacter.h"
#include "ui/AlertDialog.h"
#include "ui/Fade.h"
#include "ui/FlickLayer.h"
#include "ui/Mask.h"
#include "ui/TouchSprite.h"
#include "ui/Util.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kOverGuideZOrder = 1;
// The order of these layers matters: the fade covers the page and the guide, a dialog stays above
// the fade, and the mask lies over all of them.
constexpr int kFadeZOrder = 99;
constexpr int kDialogZOrder = 100;
constexpr int kMaskZOrder = 101;
constexpr float kPageArrowY = 500.0f;
constexpr float kStageBtnScale = 0.95f;

const char* const kBackgroundPicture = "image/stage_select/background/bg.png";
const char* const kHeaderBackPicture = "image/stage_select/background/bg_top_s_1.png";
const char* const kHeaderFrontPicture = "image/stage_select/background/bg_top_s_2.png";

// The pattern must hold exactly one conversion for an int. The buffer takes 127 characters plus
// the terminator, and snprintf cuts off a longer result instead of writing past the end.
std::string numbered(const char* pattern, int n) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, n);
    return buffer;
}

// A decoration sprite; a picture that cannot be loaded raises floe::AssetError naming it.
floe::Sprite* makeSprite(const std::string& picture) {
    return floe::Sprite::create(picture);
}

// The setting's text as a signed number; an empty text reads as 0.
int64_t readStartTime(const std::string& text) {
    // Parsing stops at the first character that does not belong to the number, so "12abc" reads as
    // 12 and a text that starts with a letter as 0.
    return std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace

// When the layer cannot be created the scene is still returned, just without a child.
floe::Scene* SceneStageSelect::createScene() {
    auto* scene = floe::Scene::create();
    if (auto* layer = SceneStageSelect::create())
        scene->addChild(layer);
    return scene;
}

SceneStageSelect* SceneStageSelect::create() {
    return floe::createAutoreleased(new SceneStageSelect());
}

// Returns false when there are no sections or when the title button, the guide or the message
// dialog cannot be made. The steps at the end depend on each other, so keep their order when
// adding nodes.
bool SceneStageSelect::init() {
    if (!floe::Layer::init())
        return false;
    scheduleUpdate();

    const StageData::Stage focus = FocusStage::read();

    _sections = SectionData::selectSectionList();
    // At least one section must exist, because _sectionIndex picks the shown one from this list.
    if (_sections.empty())
        return false;
    std::vector<int> sectionIds;
    for (const auto& section : _sections)
        sectionIds.push_back(section.sectionId);
    _sectionUsers = SectionUserData::selectSectionUserMap(sectionIds);

    // Turns the focused stage's section id into a position in _sections, which is what the arrows
    // and _pageMemory work with. Without a match _sectionIndex keeps its initial value.
    for (size_t i = 0; i < _sections.size(); ++i) {
        if (_sections[i].sectionId == focus.sectionId) {
            _sectionIndex = int(i);
            break;
        }
    }
    _pageIndex = getStagePageIndex(focus);

    _hintRepairStart =
        readStartTime(UserDefaultManager::getInstance().getString(UserDefaultManager::HINT_REPAIR_START));

    const floe::Size visible = Util::getDisplayVisibleSize();
    const floe::Vec2 centre = Util::getDisplayCenterPos();

    _fade = Fade::create(visible, floe::Color4B(0, 0, 0, 255));
    _fade->setPosition(centre);
    addChild(_fade, kFadeZOrder);
    _mask = Mask::create();
    _mask->setVisible(false);
    addChild(_mask, kMaskZOrder);

    _background = makeSprite(kBackgroundPicture);
    addChild(_background);
    _headerBack = makeSprite(kHeaderBackPicture);
    addChild(_headerBack);
    _areaNode = floe::Node::create();
    addChild(_areaNode);
    _headerFront = makeSprite(kHeaderFrontPicture);
    addChild(_headerFront);

    // Two holders are enough for sliding: _pageNodeIndex names the one on screen, and the other is
    // rebuilt with the neighbouring page just before a turn.
    for (int i = 0; i < 2; ++i) {
        _pageNodes[i] = floe::Node::create();
        addChild(_pageNodes[i]);
    }
    _pageNodeIndex = 0;

    auto* titleBtn =
        TouchSprite::create(LocalizeManager::getInstance().makeImageFileName(
                                "image/stage_select/ui/btn_title.png", LocalizeManager::UNDECIDED),
                            false);
    if (!titleBtn)
        return false;
    titleBtn->setPosition(59, 1076);
    titleBtn->addClickEvent([](TouchNode*) { SceneUtil::replaceScene(SceneTitle::createScene()); });
    titleBtn->focusHint().shortcuts = {floe::KeyCode::BACK};
    addChild(titleBtn);

    _hintRepairLabel = LocalizeManager::getInstance().makeLabel("", 15, "");
    _hintRepairLabel->setColor(floe::Color3B(67, 135, 233));
    // Drawn over the guide: it strolls just above the ledge, and in the middle its feet would
    // hide the countdown and the "+1" announcement.
    addChild(_hintRepairLabel, kOverGuideZOrder);
    bool regenerated = false;
    updateHintRepair(regenerated);

    makeProgress(visible);
    makeCharacter(visible);
    if (!_character)
        return false;

    _msgDialog = AlertDialog::create("", [this] { _msgDialog->hide(nullptr); });
    if (!_msgDialog)
        return false;
    _msgDialog->setVisible(false);
    addChild(_msgDialog, kDialogZOrder);

    makeStageArrows();
    makeFlickArea(visible);
    makeSectionUi();
    // Needs the page arrows and the section UI made above, since it sets their visibility and the
    // apple label. It must also run before placeForVisibleSize, whose makePage reads the stage
    // list loaded here.
    changeSection(_sectionIndex);
    placeForVisibleSize();
    refreshPageArrows();
    return true;
}

// Runs at the end of init and again on every size change, so positions that depend on the width or
// height belong here and not only in the make methods. All nodes it touches must already exist.
void SceneStageSelect::placeForVisibleSize() {
    const floe::Size visible = Util::getDisplayVisibleSize();
    const floe::Vec2 centre = Util::getDisplayCenterPos();

    const floe::Size backgroundSize = _background->getContentSize();
    // Width and height are scaled separately, so the picture fills the whole area even if its
    // proportions change. The check avoids dividing by zero for a picture without a size.
    if (backgroundSize.width > 0 && backgroundSize.height > 0)
        _background->setScale(visible.width / backgroundSize.width, visible.height / backgroundSize.height);
    _background->setPosition(centre);
    for (floe::Sprite* header : {_headerBack, _headerFront})
        header->setPosition(centre.x, visible.height - header->getContentSize().height / 2);
    _areaNode->setPosition(centre.x, 1062);
    _hintRepairLabel->setPosition(centre.x, 868);
    _collectedAppleLabel->setPosition(visible.width / 2, 848);

    _pageArrowRight->setPosition(visible.width - 25, kPageArrowY);
    _flickArea->setAreaSize(floe::Size(visible.width, 800));
    _flickArea->setPosition(visible.width / 2, kPageArrowY);
    // Each section's pair of arrows: back on the left edge, on at the right edge.
    for (size_t i = 1; i < _areaArrows.size(); i += 2)
        _areaArrows[i]->setPosition(visible.width - 60, 920);

    placeProgress(visible);
    if (_character) {
        // shiftArea gets the distance from the old centre to the new one, not a position. Storing
        // the new centre afterwards makes a second call at the same width shift by 0.
        _character->shiftArea(centre.x - _characterCentreX);
        _characterCentreX = centre.x;
    }

    // The shown page again with its columns for this width; a page still sliding in ends where it is
    // going, the other one waits off screen.
    if (_isPageMoving) {
        for (floe::Node* page : _pageNodes)
            page->stopAllActions();
        // Stopping the actions also drops the callback that would clear this flag at the end of
        // the slide. Left set, it would make turnPage ignore every later flick and arrow.
        _isPageMoving = false;
    }
    makePage(_pageNodeIndex, _pageIndex);
    _pageNodes[_pageNodeIndex]->setPosition(0, 0);
    _pageNodes[otherPageNodeIndex()]->setPosition(visible.width, 0);
    refreshPageArrows();
}

void SceneStageSelect::onVisibleSizeChanged() {
    placeForVisibleSize();
}

void SceneStageSelect::onEnterTransitionDidFinish() {
    floe::Layer::onEnterTransitionDidFinish();
    // Music that is already playing goes on without a restart when the player arrives from a
    // screen that uses the same track.
    if (AudioManager::getInstance().getCurrentBgm() != AudioManager::BGM_TITLE)
        AudioManager::getInstance().playBgm(AudioManager::BGM_TITLE);
    // The greeting is held back until the transition is over. Clearing the flag makes it run once
    // and lets update start moving the guide.
    if (_isTalkWaiting) {
        _isTalkWaiting = false;
        _character->startTalkAction();
    }
}

// Turns uneven frame times into fixed steps of one animation interval and carries the rest over.
// With an interval of 1/60 s, a frame of 0.04 s runs two steps and leaves about 0.007 s for the
// next call. The hint countdown is stepped even while the guide still waits to talk.
void SceneStageSelect::update(float dt) {
    const float interval = floe::Director::getInstance().getAnimationInterval();
    _updateTime += dt;
    while (_updateTime >= interval) {
        _updateTime -= interval;
        if (!_isTalkWaiting)
            _character->update();
        bool regenerated = false;
        updateHintRepair(regenerated);
    }
}

// --- pages ---------------------------------------------------------------------------------------

int SceneStageSelect::getStagePageIndex(const StageData::Stage& stage) {
    // Stage numbers start at 1. Subtracting 1 first keeps stage kStagesPerPage as the last one on
    // page 0, and the stage after it opens page 1.
    return (stage.stageNo - 1) / kStagesPerPage;
}

// The result is the index of the last page, not the number of pages. Two exactly full pages give 2
// - 1 = 1, one stage more gives 2, and an empty section gives 0.
int SceneStageSelect::getNowMaxPageIndex() {
    const int count = int(_stageListMap[shownSection().sectionId].size());
    if (count > 0 && count % kStagesPerPage == 0)
        return count / kStagesPerPage - 1;
    return count / kStagesPerPage;
}

// A page remembered from an earlier visit wins, then the page of the first stage with status OPEN,
// then page 0. The section's lists must already be loaded by changeSection; otherwise the map
// lookups create empty entries and the answer is 0.
int SceneStageSelect::getFirstStagePageIndex(int sectionIndex) {
    if (auto remembered = _pageMemory.find(sectionIndex); remembered != _pageMemory.end())
        return remembered->second;
    const int sectionId = _sections[sectionIndex].sectionId;
    const auto& progress = _stageUserMap[sectionId];
    for (const auto& stage : _stageListMap[sectionId]) {
        auto record = progress.find(stage.stageId);
        if (record != progress.end() && record->second.status == StageUserData::OPEN)
            return getStagePageIndex(stage);
    }
    return 0;
}

void SceneStageSelect::makeStageArrows() {
    _pageArrowLeft = TouchSprite::create("image/stage_select/stage/arrow.png", false);
    // The left arrow's place never depends on the width, so it is set once here. The right one
    // gets its place in placeForVisibleSize.
    _pageArrowLeft->setPosition(25, kPageArrowY);
    _pageArrowLeft->setRotation(180);
    _pageArrowLeft->addClickEvent([this](TouchNode*) { turnPage(false); });
    addChild(_pageArrowLeft);

    _pageArrowRight = TouchSprite::create("image/stage_select/stage/arrow.png", false);
    _pageArrowRight->addClickEvent([this](TouchNode*) { turnPage(true); });
    addChild(_pageArrowRight);
}

void SceneStageSelect::makeFlickArea(const floe::Size& size) {
    // With its centre at kPageArrowY = 500, a height of 800 makes the area reach from y 100 to y
    // 900, below the section arrows at 920.
    auto* flick = FlickLayer::create(floe::Size(size.width, 800), floe::Vec2(0.5f, 0.5f), false);
    _flickArea = flick;
    // The finger moving left brings the next page in from the right.
    flick->addFlickEvent([this](FlickLayer::eFLICK_DIRECTION direction) {
        if (direction == FlickLayer::LEFT)
            turnPage(true);
        else if (direction == FlickLayer::RIGHT)
            turnPage(false);
    });
    addChild(flick);
}

// A flick keeps reporting while the finger moves; ignoring reports during a slide makes one flick
// turn one page.
void SceneStageSelect::turnPage(bool forward) {
    if (_isPageMoving)
        return;
    if (forward) {
        if (_pageIndex >= getNowMaxPageIndex())
            return;
        // The page is built first, while otherPageNodeIndex still names the hidden holder.
        // movePage swaps the two, so the reverse order would rebuild the page that is on its way
        // in.
        makePage(otherPageNodeIndex(), _pageIndex + 1);
        movePage(true, _pageIndex + 1);
    } else {
        if (_pageIndex == 0)
            return;
        makePage(otherPageNodeIndex(), _pageIndex - 1);
        movePage(false, _pageIndex - 1);
    }
}

// Fills one holder with the stage buttons of a page, replacing what it held. It neither moves the
// holder nor changes _pageIndex, so it serves for the hidden page as well as for redrawing the
// shown one.
void SceneStageSelect::makePage(int pageNodeIndex, int pageIndex) {
    const int sectionId = shownSection().sectionId;
    const auto& stages = _stageListMap[sectionId];
    const auto& progress = _stageUserMap[sectionId];
    floe::Node* holder = _pageNodes[pageNodeIndex];
    holder->removeAllChildren();

    const float width = Util::getDisplayVisibleSize().width;
    // Three columns, the outer ones a fifth of the width from the edges. A width of 640 gives a
    // start of 128 and a step of (640 - 256) / 2 = 192, so columns at 128, 320 and 512. Slot 4 is
    // then column 1 of row 1, at (320, 560).
    const float columnStart = std::trunc(width / 5);
    const float columnStep = std::trunc((width - 2 * columnStart) * 0.5f);
    const int lastPlayed = UserDefaultManager::getInstance().getInt(UserDefaultManager::FOCUS_STAGE_ID);
    StageBtn* firstOpen = nullptr;
    StageBtn* played = nullptr;
    StageBtn* firstEnabled = nullptr;
    for (int slot = 0; slot < kStagesPerPage; ++slot) {
        const int position = kStagesPerPage * pageIndex + slot;
        // The last page may be partly filled; the remaining slots stay empty.
        if (position >= int(stages.size()))
            break;
        const StageData::Stage& stage = stages[position];
        auto record = progress.find(stage.stageId);
        // A stage without a progress record counts as status 0.
        const auto status = static_cast<StageUserData::eSTAGE_USER_STATUS>(
            record != progress.end() ? record->second.status : 0);
        StageBtn* button = StageBtn::create(stage, status);
        // A button that cannot be made leaves a gap: the others keep their places, because the
        // position comes from the slot and not from the number of buttons added.
        if (!button)
            continue;
        button->setPosition(columnStart + columnStep * float(slot % 3), 735.0f - 175.0f * float(slot / 3));
        button->setScale(kStageBtnScale);
        // The handler keeps the section id and list position by value and looks the stage up again
        // when tapped, so it holds no reference to this method's locals.
        button->addClickEvent([this, sectionId, position](TouchNode*) { startStage(sectionId, position); });
        holder->addChild(button);
        if (status == StageUserData::OPEN && !firstOpen)
            firstOpen = button;
        if (stage.stageId == lastPlayed)
            played = button;
        if (status != StageUserData::NONE && !firstEnabled)
            firstEnabled = button;
    }
    // Where the keys' focus starts on this page: the next stage to play, else the one played last.
    if (StageBtn* start = firstOpen ? firstOpen : played ? played : firstEnabled)
        start->focusHint().rank = 1;
}

void SceneStageSelect::movePage(bool forward, int pageIndex) {
    const float width = Util::getDisplayVisibleSize().width;
    floe::Node* outgoing = _pageNodes[_pageNodeIndex];
    floe::Node* incoming = _pageNodes[otherPageNodeIndex()];
    // The new page counts as shown from the start of the slide. A size change halfway therefore
    // rebuilds the incoming page and parks the outgoing one.
    _pageIndex = pageIndex;
    _pageNodeIndex = otherPageNodeIndex();

    incoming->setPosition(forward ? width : -width, 0);
    incoming->runAction(floe::Sequence::create(floe::MoveTo::create(kPageSlideSeconds, floe::Vec2(0, 0)),
                                               floe::CallFunc::create([this] {
                                                   // The arrows keep the old page's state during the
                                                   // slide and change on arrival, when turning is
                                                   // allowed again.
                                                   refreshPageArrows();
                                                   _isPageMoving = false;
                                               })));
    // The outgoing page keeps its buttons after leaving the screen; they are removed when makePage
    // next uses its holder.
    outgoing->runAction(floe::MoveTo::create(kPageSlideSeconds, floe::Vec2(forward ? -width : width, 0)));
    _isPageMoving = true;
}

void SceneStageSelect::refreshPageArrows() {
    _pageArrowLeft->setVisible(_pageIndex > 0);
    _pageArrowRight->setVisible(_pageIndex < getNowMaxPageIndex());
}

// --- sections ------------------------------------------------------------------------------------

void SceneStageSelect::makeSectionUi() {
    _collectedAppleLabel = LocalizeManager::getInstance().makeLabel("", 22, "");
    _collectedAppleLabel->setColor(floe::Color3B(255, 14, 127));
    addChild(_collectedAppleLabel);

    // Each arrow's number is the 1-based position of the section it leads to.
    for (int i = 0; i < int(_sections.size()); ++i) {
        const int n = i + 1;
        // A section is open exactly when the user has a record for it. A closed one still gets a
        // working right arrow with the disabled picture, so that a tap can explain what is
        // missing.
        const bool open = _sectionUsers.count(_sections[i].sectionId) > 0;

        auto* left = TouchSprite::create(numbered("image/stage_select/area/arrow_area_l_%d.png", n), false);
        left->setPosition(60, 920);
        left->setVisible(false);
        left->addClickEvent([this, i](TouchNode*) { onSectionArrow(i, false); });
        left->focusHint().shortcuts = {floe::KeyCode::SHOULDER_LEFT};
        addChild(left);

        const char* rightPattern = open ? "image/stage_select/area/arrow_area_r_%d.png"
                                        : "image/stage_select/area/arrow_area_r_%d_disable.png";
        auto* right = TouchSprite::create(numbered(rightPattern, n), false);
        right->setVisible(false);
        right->addClickEvent([this, i](TouchNode*) { onSectionArrow(i, true); });
        right->focusHint().shortcuts = {floe::KeyCode::SHOULDER_RIGHT};
        addChild(right);

        // The pairs must stay in this order: section i has its left arrow at 2 * i and its right
        // arrow at 2 * i + 1. changeSection and placeForVisibleSize both count on it.
        _areaArrows.push_back(left);
        _areaArrows.push_back(right);
    }
}

// Switches the section's data, title picture, arrows, apple count and progress, but leaves
// _pageIndex and the stage buttons alone. The caller has to choose the page and build it
// afterwards.
void SceneStageSelect::changeSection(int sectionIndex) {
    _sectionIndex = sectionIndex;
    const SectionData::Section& section = shownSection();

    // Stages and progress are read on the first visit only; later visits in the same scene use the
    // stored copies.
    if (_stageListMap.find(section.sectionId) == _stageListMap.end()) {
        std::vector<StageData::Stage> stages = StageData::selectStageList(section.sectionId);
        std::vector<int> stageIds;
        for (const auto& stage : stages)
            stageIds.push_back(stage.stageId);
        _stageUserMap[section.sectionId] = StageUserData::selectStageUserMap(stageIds);
        // The list is moved from here, so the ids must have been collected before this line.
        _stageListMap[section.sectionId] = std::move(stages);
    }

    _areaNode->removeAllChildren();
    _areaNode->addChild(makeSprite(numbered("image/stage_select/area/area_%d.png", section.sectionNo)));

    // Only the way back to the previous section and on to the next one show.
    for (int m = 0; m * 2 + 1 < int(_areaArrows.size()); ++m) {
        // The arrows are stored by the section they lead to. With section 1 shown, only the left
        // arrow of section 0 and the right arrow of section 2 are visible; the first section has
        // no left arrow and the last no right one.
        _areaArrows[2 * m]->setVisible(sectionIndex == m + 1);
        _areaArrows[2 * m + 1]->setVisible(m == sectionIndex + 1);
    }

    auto user = _sectionUsers.find(section.sectionId);
    const int apples = user != _sectionUsers.end() ? user->second.appleCount : 0;
    const int stageCount = int(_stageListMap[section.sectionId].size());
    // The total shown is two apples per stage, so 12 stages read as 24.
    _collectedAppleLabel->setString(
        MsgManager::getInstance().getMsg("stage_select_msg_collected_apple", apples, 2 * stageCount));
    refreshProgress(apples);
    refreshPageArrows();
}

void SceneStageSelect::onSectionArrow(int targetIndex, bool toRight) {
    const SectionData::Section& target = _sections[targetIndex];
    if (_sectionUsers.find(target.sectionId) == _sectionUsers.end()) {
        // A closed section explains what opens it and changes nothing else.
        const SectionData::Section& shown = shownSection();
        auto& messages = MsgManager::getInstance();
        const std::string targetName = messages.getMsg(target.nameKey.c_str());
        const std::string shownName = messages.getMsg(shown.nameKey.c_str());
        // The number of apples needed is looked up under the section now shown, not under the
        // closed target.
        const int required = SectionData::selectSectionOpen(shown.sectionId).requiredApples;
        _msgDialog->changeMsg(
            messages.getMsg("not_open_section", targetName.c_str(), shownName.c_str(), required));
        _msgDialog->show();
        return;
    }

    // The mask stays up from here to the end of the guide's walk back in, across all the nested
    // callbacks. Any new way out of the chain has to hide it too.
    _mask->setVisible(true);
    _character->moveOut(toRight, [this, targetIndex, toRight] {
        _fade->fadeIn(kSectionFadeSeconds, [this, targetIndex, toRight] {
            // Must come before changeSection, which overwrites _sectionIndex; otherwise the old
            // page would be remembered for the new section.
            _pageMemory[_sectionIndex] = _pageIndex;
            changeSection(targetIndex);
            // Comes after changeSection because it searches the lists loaded there.
            _pageIndex = getFirstStagePageIndex(targetIndex);
            makePage(_pageNodeIndex, _pageIndex);
            // changeSection has already refreshed the arrows, but with the previous section's page
            // index, so they are set again for the page just chosen.
            refreshPageArrows();
            _fade->fadeOut(kSectionFadeSeconds, [this, toRight] {
                // The direction is reversed for the entrance: a guide sent out with toRight true
                // comes in with false.
                _character->moveIn(!toRight, [this] { _mask->setVisible(false); });
            });
        });
    });
}

void SceneStageSelect::startStage(int sectionId, int position) {
    const StageData::Stage stage = _stageListMap.at(sectionId).at(position);
    // Saved before the scene changes, so that makePage can recognise this stage as the last one
    // played when the screen is built again.
    UserDefaultManager::getInstance().setInt(UserDefaultManager::FOCUS_STAGE_ID, stage.stageId);

    SceneGameMain::Param param;
    param.section = shownSection();
    param.stage = stage;
    param.sectionUser = _sectionUsers.at(shownSection().sectionId);
    // Both the section and the stage need a progress record here, since at() throws for a missing
    // key.
    param.stageUser = _stageUserMap.at(sectionId).at(stage.stageId);
    param.failManySent = false;
    param.failCount = 0;
    param.retryCount = 0;
    SceneUtil::replaceScene(SceneGameMain::createScene(param), [] { AudioManager::getInstance().stopBgm(); });
}
